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
# the GL dispatch libraries; those cannot be avoided while QImage is used).
HEAVY='libQt6Widgets|libQt6OpenGL|libGL\.so|libQt6XcbQpa'

case $CASE in
needed)
  command -v readelf >/dev/null || exit 77
  readelf -d "$ORVANE" >needed.txt || fail "readelf cannot read $ORVANE"
  grep -q 'NEEDED.*libQt6Core' needed.txt || fail "readelf lists no NEEDED libraries"
  if grep -E "NEEDED.*($HEAVY)" needed.txt; then fail "the jobs' executable needs an editor library"; fi
  ;;
loaded)
  # Each file job, with no display at all, loads none of the editor's libraries.
  run 0 new --type torus --aspect 64x16 -o ring.tga
  for job in "info ring.tga" "convert ring.tga ring.png" "convert ring.png ring2.tga" "check ring.tga" \
             "new --type plane --aspect 32x32 -o flat.png"; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=files "$ORVANE" $job >out.txt 2>err.txt ||
      { cat err.txt >&2; fail "orvane $job failed with no display"; }
    grep -q 'file=libQt6Core' err.txt || fail "LD_DEBUG shows no loading for orvane $job"
    if grep -E "file=.*($HEAVY)" err.txt; then fail "orvane $job loads an editor library"; fi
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
