# Shared by scripts/test.sh and scripts/fuzz.sh: where a fuzz target's program and corpus are,
# and the options every run gets.

# An input that runs longer than this many seconds is reported as a hang (every input of the
# corpora runs in well under a second; a loaded machine stalled some for 14 s); more memory than
# this, as a leak or a memory blow-up.
fuzz_options=(-timeout=30 -rss_limit_mb=2048)

# fuzz_program NAME: the built program of target NAME (fuzz/**/NAME_fuzz), empty if none.
fuzz_program() {
  find build/fuzz/fuzz -name "$1_fuzz" -type f -perm -u+x 2>/dev/null | head -n 1
}

# fuzz_targets: the names of every built fuzz target.
fuzz_targets() {
  find build/fuzz/fuzz -name '*_fuzz' -type f -perm -u+x 2>/dev/null | sed 's|.*/||; s|_fuzz$||' | sort
}
