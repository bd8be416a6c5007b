#!/usr/bin/env python3
"""Checks that every folder of src/ includes only the folders its CMake target links.

Each folder is one static library (vantrel_NAME). A source that includes a header of another
folder must have that folder's library among its target's own dependencies, so that the
include graph and the link graph stay the same one-way graph.
Usage: check_layers.py SOURCE_DIR
"""
import os
import re
import sys


def library_name(folder):
    """The CMake target of a folder below src/: platform/engine/ui -> vantrel_engine_ui."""
    parts = folder.split("/")
    if parts[0] == "platform":
        parts = parts[1:]
    return "vantrel_" + "_".join(parts)


def linked(cmake_text, target):
    """The vantrel_* libraries that `target` names in vantrel_library(...) or
    target_link_libraries(target ...)."""
    names = set()
    short = target[len("vantrel_"):]
    for call in re.finditer(r"(vantrel_library|target_link_libraries)\s*\(([^)]*)\)", cmake_text):
        words = call.group(2).split()
        if not words:
            continue
        if (call.group(1) == "vantrel_library" and words[0] == short) or words[0] == target:
            names.update(w for w in words[1:] if w.startswith("vantrel_"))
    return names


def main():
    src = os.path.join(sys.argv[1], "src")
    folders = {}
    for root, _, files in os.walk(src):
        if "CMakeLists.txt" in files and root != src:
            folders[os.path.relpath(root, src)] = open(os.path.join(root, "CMakeLists.txt")).read()
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    faults = []
    for folder, cmake_text in sorted(folders.items()):
        target = library_name(folder)
        allowed = linked(cmake_text, target) | {target}
        for name in sorted(os.listdir(os.path.join(src, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            text = open(os.path.join(src, folder, name), encoding="utf-8").read()
            for header in include.findall(text):
                owner = os.path.dirname(header)
                if owner in folders and library_name(owner) not in allowed:
                    faults.append(f"src/{folder}/{name} includes {header}, but {target} does "
                                  f"not link {library_name(owner)}")
    for fault in faults:
        print(fault)
    print(f"{len(folders)} folders checked, {len(faults)} includes of unlinked folders")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
