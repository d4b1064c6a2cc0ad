#!/usr/bin/env python3
"""The manual page and the bash completion against `orvane --help`.

  cli_docs.py ORVANE MANPAGE COMPLETION

Every job and option that --help prints is in the manual page (a job's options in its own
section) and is offered by the completion after that job, with the values --help lists;
neither names a job or option that --help does not know.
"""
import os
import re
import subprocess
import sys
import tempfile

ORVANE, MANPAGE, COMPLETION = map(os.path.abspath, sys.argv[1:4])
OPTION = re.compile(r"(?<![\w-])(--?[a-z][a-z-]*)")
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def listed(text):
    """'sphere, torus, plane or cylinder (notes)' -> the words."""
    text = text.split("(")[0]
    return {w for w in re.split(r",\s*|\s+or\s+|\s+", text) if w}


class Help:
    """What --help says: the editor's options, each job's options and the options' values."""

    def __init__(self, text):
        options, jobs = text.split("\nJobs")
        self.editor = set(re.findall(r"^\s+(--?[a-z][a-z-]*)", options.split("Options:")[1], re.M))
        self.jobs = {}
        usage = ""  # the jobs' usage lines: "orvane JOB ..." and the lines that go on with "["
        job = None
        for line in jobs.splitlines():
            head = re.match(r"^(?:usage:)?\s+orvane (\w+)", line)
            if head:
                job = head.group(1)
            elif not re.match(r"^\s+\[", line):
                job = None
            if job:
                words = line.split("orvane " + job, 1)[-1]
                self.jobs.setdefault(job, set()).update(OPTION.findall(words))
                usage += words + "\n"
        names = {name: listed(words) for name, words in re.findall(r"^  ([A-Z]+)\s{2,}(.*)$", jobs, re.M)}
        self.values = {}  # an option's values: the words it lists (a|b), or those of a NAME explained below
        for option, value in re.findall(r"(--[a-z-]+) ([\w|]+)", usage):
            words = set()
            for word in value.split("|"):
                words |= names.get(word, {word} if word.islower() or word.isdigit() else set())
            if words:
                self.values.setdefault(option, set()).update(words)
        self.all = self.editor.union(*self.jobs.values())


def man_sections(page):
    """The page as plain text per section ('.SH' and '.SS' headings), dashes unescaped."""
    sections, name = {}, ""
    for line in page.replace("\\-", "-").splitlines():
        heading = re.match(r'^\.S[HS] "?([^"]*)"?', line)
        if heading:
            name = re.sub(r"\\f[BIPR]", "", heading.group(1))
        sections[name] = sections.get(name, "") + re.sub(r"\\f[BIPR]", "", line) + "\n"
    return sections


def complete(*words, folder=None):
    """What the completion offers for `orvane WORDS...` (the last word being completed)."""
    script = ('source "$1"; shift; COMP_WORDS=(orvane "$@"); COMP_CWORD=$#; COMP_LINE="orvane $*"; '
              'COMP_POINT=${#COMP_LINE}; _orvane 2>/dev/null; printf "%s\\n" "${COMPREPLY[@]}"')
    out = subprocess.run(["bash", "--norc", "-c", script, "bash", COMPLETION, *words], cwd=folder,
                         capture_output=True, text=True, check=True).stdout
    return {w for w in out.splitlines() if w}


def check_manual(help, page):
    sections = man_sections(page)
    text = "".join(sections.values())
    for option in help.editor:
        check(re.search(rf"(?<![\w-]){option}(?![\w-])", sections.get("OPTIONS", "")),
              f"the manual's OPTIONS do not describe {option}")
    for job, options in help.jobs.items():
        section = "".join(body for name, body in sections.items() if name.startswith(job + " "))
        check(section, f"the manual has no section for the job {job}")
        check(f".B orvane {job}" in page, f"the manual's synopsis lacks orvane {job}")
        for option in options:
            check(re.search(rf"(?<![\w-]){option}(?![\w-])", section), f"the manual's {job} section lacks {option}")
    for option in set(OPTION.findall(text)) - help.all - {"-", "-h"}:
        check(False, f"the manual names {option}, which --help does not know")
    for option, values in help.values.items():
        for value in values:
            check(re.search(rf"(?<![\w.-]){re.escape(value)}(?![\w-])", text), f"the manual lacks {option}'s {value}")


def check_completion(help):
    check(complete("") == set(help.jobs), f"orvane <TAB> offers {sorted(complete(''))}, not the jobs")
    check(complete("-") == help.editor, f"orvane -<TAB> offers {sorted(complete('-'))}, not {sorted(help.editor)}")
    for job, options in help.jobs.items():
        offered = complete(job, "-")
        check(offered == options | {"--help"}, f"orvane {job} -<TAB> offers {sorted(offered)}, not {sorted(options)}")
        for option in options & set(help.values):
            offered = complete(job, option, "")
            check(offered == help.values[option],
                  f"orvane {job} {option} <TAB> offers {sorted(offered)}, not {sorted(help.values[option])}")
            offered = complete(job, option, "=", "")
            check(offered == help.values[option], f"orvane {job} {option}=<TAB> offers {sorted(offered)}")
    check(complete("new", "--type", "c") == {"cylinder"}, "orvane new --type c<TAB> does not give cylinder")
    # The files a job reads: maps for check, maps and meshes and texts for info, folders too.
    with tempfile.TemporaryDirectory() as folder:
        for name in ("ring.tga", "ball.PNG", "mesh.obj", "lathe.txt", "notes.md", "a map.tga"):
            open(os.path.join(folder, name), "w").close()
        os.mkdir(os.path.join(folder, "maps"))
        expected = {"info": {"ring.tga", "ball.PNG", "mesh.obj", "lathe.txt", "a map.tga", "maps"},
                    "check": {"ring.tga", "ball.PNG", "a map.tga", "maps"}}
        for job, files in expected.items():
            offered = complete(job, "", folder=folder)
            check(offered == files, f"orvane {job} <TAB> offers {sorted(offered)}, not {sorted(files)}")
        check(complete("render", "-o", "", folder=folder) == {"ball.PNG", "maps"}, "render -o offers more than PNGs")


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    help = Help(subprocess.run([ORVANE, "--help"], capture_output=True, text=True, check=True, env=env).stdout)
    # What the parse must find, so that a change in --help's layout cannot pass unseen.
    check({"info", "new", "convert", "render", "check"} <= set(help.jobs), f"jobs read from --help: {help.jobs}")
    check({"--help", "--version", "--settings"} <= help.editor, f"options read from --help: {help.editor}")
    check({"sphere", "torus", "plane", "cylinder"} <= help.values.get("--type", set()), "no TYPE values read")
    with open(MANPAGE, encoding="utf-8") as f:
        check_manual(help, f.read())
    check_completion(help)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
