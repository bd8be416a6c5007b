#!/usr/bin/env python3
"""Runs one script test case through the real runner and checks its log and journal.

A case is a folder with:
  lua/...        the scripts; framework/luaMain.lua is the main script
  expect.txt     one check per line (blank lines and '#' comments ignored):
                   args ARG...       extra runner options ({case} is the case folder)
                   exit N            the runner's exit status (default 0)
                   log TEXT          a log line equal to TEXT, after the previous match
                   logpart A && B    a log line containing A (and B ...), after the previous
                                     match
                   nolog TEXT        no log line contains TEXT
                   journal A && B    a journal line containing A (and B ...), after the
                                     previous match
                   count N TEXT      exactly N log lines contain TEXT
                   output TEXT       a line of the runner's own output (standard output and
                                     error) contains TEXT
                   signal NAME TEXT  send SIGNAL NAME once a log line equals TEXT
                   scripts DIR       take the scripts from DIR (relative to the case), not lua/
                   archive           package the game as an .apk (assets/...) instead of a
                                     desktop build
  input.txt      optional input script (--input)
  native.json    optional native configuration (--native)

The package is a desktop build made in a temporary folder, with the scripts under
StreamingAssets/lua and its manifest written by `vantrel manifest`; the run starts with an
empty data directory, so the update screen extracts the scripts first.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile


def fail(message, log_lines, journal_lines):
    print("FAILED: " + message)
    print("---- log ----")
    print("\n".join(log_lines))
    print("---- journal ----")
    print("\n".join(journal_lines))
    sys.exit(1)


def main():
    vantrel, case = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = []
    extra = []
    want_exit = 0
    sig = None
    archive = False
    scripts = os.path.join(case, "lua")
    with open(os.path.join(case, "expect.txt"), encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            word, _, rest = line.partition(" ")
            if word == "args":
                extra += [a.replace("{case}", case) for a in rest.split()]
            elif word == "exit":
                want_exit = int(rest)
            elif word == "scripts":
                scripts = os.path.normpath(os.path.join(case, rest))
            elif word == "archive":
                archive = True
            elif word == "signal":
                name, _, text = rest.partition(" ")
                sig = (getattr(signal, "SIG" + name), text)
            else:
                checks.append((word, rest))

    work = tempfile.mkdtemp(prefix="vantrel-script-")
    try:
        package = os.path.join(work, "package")
        data = os.path.join(work, "data")
        assets = os.path.join(package, "StreamingAssets")
        shutil.copytree(scripts, os.path.join(assets, "lua"))
        subprocess.run([vantrel, "manifest", assets, "--version", "1.0.0.0"], check=True,
                       stdout=subprocess.DEVNULL)
        with open(os.path.join(package, "vantrel-app.json"), "w") as f:
            f.write('{"version": "2.0.0"}')
        if archive:
            apk = os.path.join(work, "game.apk")
            with zipfile.ZipFile(apk, "w") as z:
                z.write(os.path.join(package, "vantrel-app.json"), "vantrel-app.json")
                for top, _, files in os.walk(assets):
                    for name in files:
                        path = os.path.join(top, name)
                        z.write(path, "assets/" + os.path.relpath(path, assets))
            package = apk
        log = os.path.join(work, "run.log")
        journal = os.path.join(work, "journal.jsonl")
        cmd = [vantrel, "run", package, "--data", data, "--no-update", "--fixed-dt", "0.1",
               "--fps", "0", "--log", log, "--journal", journal]
        if os.path.exists(os.path.join(case, "input.txt")):
            cmd += ["--input", os.path.join(case, "input.txt")]
        if os.path.exists(os.path.join(case, "native.json")):
            cmd += ["--native", os.path.join(case, "native.json")]
        if sig is None and "--frames" not in extra and "--seconds" not in extra:
            cmd += ["--frames", "50"]
        cmd += extra
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if sig is not None:
            deadline = time.time() + 60
            while time.time() < deadline and proc.poll() is None:
                if os.path.exists(log):
                    with open(log, encoding="utf-8", errors="replace") as f:
                        if sig[1] in f.read().splitlines():
                            proc.send_signal(sig[0])
                            break
                time.sleep(0.01)
        output, _ = proc.communicate(timeout=120)
        log_lines = []
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as f:
                log_lines = f.read().splitlines()
        journal_lines = []
        if os.path.exists(journal):
            with open(journal, encoding="utf-8", errors="replace") as f:
                journal_lines = f.read().splitlines()
        if proc.returncode != want_exit:
            fail("exit status %d, expected %d\n%s" % (proc.returncode, want_exit,
                                                     output.decode(errors="replace")),
                 log_lines, journal_lines)
        log_at = 0
        journal_at = 0
        for word, text in checks:
            if word in ("log", "logpart"):
                def matches(l):
                    return l == text if word == "log" else all(
                        p in l for p in text.split(" && "))
                while log_at < len(log_lines) and not matches(log_lines[log_at]):
                    log_at += 1
                if log_at == len(log_lines):
                    fail("no log line '%s' in order" % text, log_lines, journal_lines)
                log_at += 1
            elif word == "nolog":
                if any(text in l for l in log_lines):
                    fail("unexpected log line with '%s'" % text, log_lines, journal_lines)
            elif word == "journal":
                parts = text.split(" && ")
                while journal_at < len(journal_lines) and not all(
                        p in journal_lines[journal_at] for p in parts):
                    journal_at += 1
                if journal_at == len(journal_lines):
                    fail("no journal line with '%s' in order" % text, log_lines, journal_lines)
                journal_at += 1
            elif word == "output":
                lines = output.decode(errors="replace").splitlines()
                if not any(text in l for l in lines):
                    fail("no output line with '%s'\n%s" % (text, "\n".join(lines)), log_lines,
                         journal_lines)
            elif word == "count":
                n, _, part = text.partition(" ")
                got = sum(1 for l in log_lines if part in l)
                if got != int(n):
                    fail("%d log lines with '%s', expected %s" % (got, part, n), log_lines,
                         journal_lines)
            else:
                fail("unknown check '%s'" % word, log_lines, journal_lines)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
