#!/usr/bin/python3
"""The man pages keep in step with the programs' --help.

For tabellan and tabellan-catalogue every long option of --help is in the man
page and every option the page names is in --help. For tabellan-cli the
program's own options are in OPTIONS, every command (and every subcommand of
catalogue) has a section of COMMANDS headed by its name, and a section names
exactly the options of that command's --help. Each page renders with man -l
without a warning.

    man_pages.py BIN_DIR MAN_DIR
"""
import os
import re
import subprocess
import sys

bin_dir, man_dir = sys.argv[1], sys.argv[2]
failures = []
passed = 0

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
# Options every program has that the pages need not list per command.
IMPLIED = {"--help"}


def run_help(program, args=()):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([os.path.join(bin_dir, program), *args, "--help"],
                         capture_output=True, text=True, env=env, check=True)
    return out.stdout


def help_options(text):
    """The long options that --help lists (lines that start with an option)."""
    found = set()
    for line in text.splitlines():
        m = re.match(r"\s+(?:-\w,\s*)?(--[a-z][a-z0-9-]*)", line)
        if m:
            found.add(m.group(1))
    return found


def plain(roff):
    """The page's text without roff escapes, so "\\-\\-json" reads --json."""
    text = re.sub(r"\\f[BIRP]", "", roff)
    text = text.replace("\\-", "-").replace("\\&", "")
    return text


def sections(roff, macro):
    """{heading: body} of the page's .SH or .SS sections."""
    parts = {}
    heading, body = None, []
    for line in roff.splitlines():
        if line.startswith(".SH ") or line.startswith(".SS "):
            if heading is not None:
                parts[heading] = "\n".join(body)
            if line.startswith(macro + " "):
                heading = plain(line[4:]).strip().strip('"')
            else:
                heading = None
            body = []
        elif heading is not None:
            body.append(line)
    if heading is not None:
        parts[heading] = "\n".join(body)
    return parts


def compare(what, listed, named, page):
    global passed
    missing = sorted(listed - named - IMPLIED)
    stale = sorted(named - listed - IMPLIED)
    if missing:
        failures.append(f"{what}: --help has {', '.join(missing)}, which {page} does not describe")
    if stale:
        failures.append(f"{what}: {page} names {', '.join(stale)}, which --help does not have")
    if not missing and not stale:
        passed += 1


def read_page(name):
    with open(os.path.join(man_dir, name + ".1"), encoding="utf-8") as f:
        return f.read()


# Single-command programs: the whole page against --help.
for program in ("tabellan", "tabellan-catalogue"):
    roff = read_page(program)
    compare(program, help_options(run_help(program)),
            set(OPTION.findall(plain(roff))), f"man/{program}.1")

# tabellan-cli: its own options, then each command's section.
roff = read_page("tabellan-cli")
top = run_help("tabellan-cli")
page = "man/tabellan-cli.1"
options_section = sections(roff, ".SH").get("OPTIONS", "")
compare("tabellan-cli", help_options(top), set(OPTION.findall(plain(options_section))), page)

commands = []
in_subcommands = False
for line in top.splitlines():
    if line.startswith("Subcommands:"):
        in_subcommands = True
        continue
    if in_subcommands:
        m = re.match(r"\s+(\S+)\s", line)
        if not m:
            break
        commands.append([m.group(1)])
for sub in ("search", "details", "download"):
    if ["catalogue"] in commands:
        commands.append(["catalogue", sub])

subsections = sections(roff, ".SS")
for command in commands:
    name = " ".join(command)
    # The section headed "NAME ..." (for catalogue, the one whose next word
    # is not another subcommand's name).
    heads = [h for h in subsections if h == name or h.startswith(name + " ")]
    if len(command) == 1 and command[0] == "catalogue":
        heads = [h for h in heads if h.split()[1:2] not in (["search"], ["details"], ["download"])]
    if len(heads) != 1:
        failures.append(f"tabellan-cli {name}: {page} has {len(heads)} sections for it under COMMANDS")
        continue
    listed = help_options(run_help("tabellan-cli", command))
    compare(f"tabellan-cli {name}", listed, set(OPTION.findall(plain(subsections[heads[0]]))), page)

# Every page renders without a warning.
for program in ("tabellan", "tabellan-cli", "tabellan-catalogue"):
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    out = subprocess.run(["man", "--warnings", "-l", os.path.join(man_dir, program + ".1")],
                         capture_output=True, text=True, env=env)
    if out.returncode != 0 or out.stderr.strip() or "SYNOPSIS" not in out.stdout:
        failures.append(f"man -l {program}.1: exit {out.returncode}: {out.stderr.strip()}")
    else:
        passed += 1

for failure in failures:
    print("FAILED:", failure)
if failures:
    print("(the pages are resources/man/*.1.in)")
print(f"man pages: {passed} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
