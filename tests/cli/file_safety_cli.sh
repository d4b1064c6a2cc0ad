#!/bin/sh
# End-to-end checks of files that are not plain files and names that are not UTF-8:
# file_safety_cli.sh ORVANE CASE. Every special file is made in the case's own folder.
set -u

ORVANE=$1
CASE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$(dirname "$0")/case_helpers.sh"

# bounded STATUS ARGS...: like run, but a job that blocks is stopped after 30 s and fails
bounded() {
  want=$1
  shift
  timeout 30 "$ORVANE" "$@" >out.txt 2>err.txt
  got=$?
  [ "$got" -ne 124 ] || fail "orvane $* did not finish within 30 s"
  [ "$got" -eq "$want" ] || { cat out.txt err.txt >&2; fail "orvane $* exited $got, expected $want"; }
}

case $CASE in
fifo_input)
  # A FIFO as input is refused at once, whatever the format its name says.
  for name in in.obj in.txt in.tga in.png; do
    mkfifo "$name"
    bounded 1 info "$name"
    expect_one_error "$name" "not a regular file"
    bounded 1 convert "$name" out.tga
    expect_one_error "$name" "not a regular file"
    [ ! -e out.tga ] || fail "convert of a FIFO wrote out.tga"
    rm -f "$name"
  done
  run 0 new --type torus --aspect 32x32 -o map.tga
  mkfifo pipe.png
  bounded 1 render map.tga --texture pipe.png -o shot.png
  grep -q "^orvane: error: pipe.png: .*not a regular file" err.txt || { cat err.txt >&2; fail "render took a FIFO texture"; }
  ;;
special_targets)
  # No save is renamed over a FIFO, a device node or a link to one; the node stays.
  mkfifo out.tga
  run 1 new --type sphere --aspect 32x32 -o out.tga
  expect_one_error out.tga "not a regular file"
  [ -p out.tga ] || fail "the FIFO was replaced"
  mkfifo mesh.obj
  run 0 new --type sphere --aspect 32x32 -o in.tga
  run 1 convert in.tga mesh.obj
  [ -p mesh.obj ] || fail "the FIFO mesh.obj was replaced"
  [ ! -e mesh.png ] && [ ! -e mesh.mtl ] || fail "a refused export left its other files"
  if mknod null c 1 3 2>/dev/null; then
    ln -s null link.tga
    run 1 new --type sphere --aspect 32x32 -o link.tga
    expect_one_error link.tga "not a regular file"
    [ -c null ] && [ -L link.tga ] || fail "the device node or its link was replaced"
    ln -s null settings.ini
    QT_QPA_PLATFORM=offscreen timeout 60 "$ORVANE" --settings settings.ini --quit-after-idle >out.txt 2>err.txt
    [ -c null ] || fail "the settings saved at exit replaced a device node"
  fi
  only_files in.tga out.tga mesh.obj $( [ -e null ] && echo null link.tga settings.ini)
  ;;
endless_input)
  # A device that never ends is refused by type, not read until memory runs out.
  ln -s /dev/zero p.txt
  ln -s /dev/zero p.obj
  ln -s /dev/zero p.tga
  for name in p.txt p.obj p.tga; do
    ( ulimit -v 4000000 2>/dev/null; bounded 1 convert "$name" o.tga ) || exit 1
    expect_one_error "$name" "not a regular file"
  done
  [ ! -e o.tga ] || fail "convert of /dev/zero wrote o.tga"
  ;;
bad_names)
  # A name that is not UTF-8 is refused, never turned into another file's name.
  export LC_ALL=C.UTF-8
  bad=$(printf 'keep\377.tga')
  replaced=$(printf 'keep\357\277\275.tga')
  run 0 new --type torus --aspect 32x32 -o "$replaced"
  cp "$replaced" before.tga
  run 1 new --type sphere --aspect 32x32 -o "$bad"
  grep -q "not valid UTF-8" err.txt || { cat err.txt >&2; fail "no reason given"; }
  cmp -s "$replaced" before.tga || fail "an unrelated file was overwritten"
  [ ! -e "$bad" ] || fail "the refused name was written"
  cp before.tga "$bad"
  run 1 info "$bad"
  grep -q "not valid UTF-8" err.txt || fail "info of a non-UTF-8 name gave no reason"
  grep -q "does not exist" err.txt && fail "info claimed an existing file does not exist"
  run 1 convert before.tga "$(printf 'out\377.obj')"
  only_files before.tga "$bad" "$replaced"
  # A good name outside ASCII works.
  run 0 convert before.tga "$(printf 'gr\303\274n.tga')"
  run 0 info "$(printf 'gr\303\274n.tga')"
  expect_field type TORUS
  ;;
offscreen_editor)
  # The editor on the offscreen platform runs and quits, or refuses to start with a
  # message naming the platform; it never crashes.
  QT_QPA_PLATFORM=offscreen timeout 60 "$ORVANE" --settings s.ini --quit-after-idle >out.txt 2>err.txt
  got=$?
  [ "$got" -lt 124 ] || { cat err.txt >&2; fail "the editor ended with status $got"; }
  [ "$got" -eq 0 ] || grep -q "offscreen" err.txt || { cat err.txt >&2; fail "refused without naming the platform"; }
  # A FIFO as the settings file neither blocks the start nor is replaced at exit.
  mkfifo fifo.ini
  QT_QPA_PLATFORM=offscreen timeout 60 "$ORVANE" --settings fifo.ini --quit-after-idle >out.txt 2>err.txt
  got=$?
  [ "$got" -lt 124 ] || { cat err.txt >&2; fail "the editor with a FIFO for settings ended with status $got"; }
  [ -p fifo.ini ] || fail "the settings FIFO was replaced"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
exit 0
