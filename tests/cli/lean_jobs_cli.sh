#!/bin/sh
# End-to-end checks that the file jobs stay lean: lean_jobs_cli.sh ORVANE CASE
set -u

ORVANE=$1
CASE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$(dirname "$0")/case_helpers.sh"

# The libraries that only the editor and the preview need (QtGui itself brings D-Bus and
# the GL dispatch libraries; orvane-jobs, which uses QImage, cannot avoid those).
HEAVY='libQt6Widgets|libQt6OpenGL|libGL\.so|libQt6XcbQpa'
# What the lean orvane must not load either: the maps' own codecs need Qt Core and libpng alone.
GUI="libQt6Gui|$HEAVY"
FULL="$(dirname "$ORVANE")/orvane-jobs"

case $CASE in
needed)
  command -v readelf >/dev/null || exit 77
  readelf -d "$ORVANE" >needed.txt || fail "readelf cannot read $ORVANE"
  grep -q 'NEEDED.*libQt6Core' needed.txt || fail "readelf lists no NEEDED libraries"
  if grep -E "NEEDED.*($GUI)" needed.txt; then fail "the lean jobs' executable needs a GUI library"; fi
  readelf -d "$FULL" >needed.txt || fail "readelf cannot read $FULL"
  grep -q 'NEEDED.*libQt6Gui' needed.txt || fail "orvane-jobs lists no Qt GUI"
  if grep -E "NEEDED.*($HEAVY)" needed.txt; then fail "orvane-jobs needs an editor library"; fi
  ;;
loaded)
  # Each file job, with no display at all, loads none of the editor's libraries.
  run 0 new --type torus --aspect 64x16 -o ring.tga
  run 0 convert ring.tga ring.obj
  # Maps, meshes and texts: no GUI library at all. The rest goes to orvane-jobs: no editor library.
  for job in "lean info ring.tga" "lean convert ring.tga ring.png" "lean convert ring.png ring2.tga" \
             "lean new --type plane --aspect 32x32 -o flat.png" "lean convert ring.obj ring3.tga" \
             "lean convert ring.tga ring.png --to png --out-dir many" \
             "full check ring.tga" "full convert ring.tga ring4.obj" "full convert bmp.bmp bmp.tga"; do
    set -- $job
    kind=$1
    shift
    [ "$1 $2" != "convert bmp.bmp" ] || printf 'BM' >bmp.bmp
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=files "$ORVANE" "$@" >out.txt 2>err.txt ||
      [ "$2" = bmp.bmp ] || { cat err.txt >&2; fail "orvane $* failed with no display"; }
    grep -q 'file=libQt6Core' err.txt || fail "LD_DEBUG shows no loading for orvane $*"
    if [ "$kind" = lean ]; then
      if grep -E "file=.*($GUI)" err.txt; then fail "orvane $* loads a GUI library"; fi
    else
      grep -q 'file=libQt6Gui' err.txt || fail "orvane $* did not go to orvane-jobs"
      if grep -E "file=.*($HEAVY)" err.txt; then fail "orvane $* loads an editor library"; fi
    fi
  done
  ;;
editor)
  # Everything else still reaches the editor's executable: its options and its usage.
  run 0 --version
  grep -q '^ORVANE ' out.txt || fail "--version does not print the version"
  run 0 --help
  grep -q 'Usage: orvane' out.txt || fail "--help does not print the editor's usage"
  grep -q 'orvane convert' out.txt || fail "--help does not list the jobs"
  run 2 --no-such-option
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
exit 0
