#!/bin/sh
# End-to-end checks of the many-file jobs: batch_cli.sh ORVANE CASE
set -u

ORVANE=$1
CASE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$(dirname "$0")/case_helpers.sh"

# same_files A B: every file in folder A is in folder B with the same bytes, and B has no other
same_files() {
  [ "$(ls "$1" | sort)" = "$(ls "$2" | sort)" ] || fail "$1 holds '$(ls "$1" | tr '\n' ' ')', $2 holds '$(ls "$2" | tr '\n' ' ')'"
  for f in "$1"/*; do
    cmp -s "$f" "$2/$(basename "$f")" || fail "$2/$(basename "$f") differs from one-by-one $f"
  done
}

# Maps of several types, aspects and formats (the mode texts need 32x32 grids).
make_maps() {
  mkdir -p in
  run 0 new --type sphere --aspect 32x32 -o in/ball.tga
  run 0 new --type torus --aspect 64x16 -o in/ring.tga
  run 0 new --type plane --aspect 32x32 --tga-size 256 -o in/flat.png
  run 0 new --type cylinder --aspect 8x128 -o in/pipe.png
  run 0 convert in/ball.tga in/ball_copy.obj
  rm in/ball_copy.mtl in/ball_copy.png
}

case $CASE in
same_bytes)
  # A batch on several threads writes exactly what converting each file alone writes.
  make_maps
  for spec in "tga" "png" "obj" "obj --quads" "txt" "txt --text bend"; do
    set -- $spec
    to=$1
    shift
    rm -rf one many
    mkdir one
    for f in in/*; do
      name=$(basename "$f")
      out="one/${name%.*}.$to"
      # shellcheck disable=SC2068
      "$ORVANE" convert "$f" "$out" $@ >out.txt 2>err.txt || [ "$to" = txt ] || { cat err.txt >&2; fail "one-by-one $f failed"; }
    done
    status=0
    # shellcheck disable=SC2068
    "$ORVANE" convert in/* --to "$to" --out-dir many -j 3 $@ >out.txt 2>err.txt || status=$?
    same_files one many
    # Only the grids that are not 32x32 fail as text, each with its own line.
    if [ "$to" = txt ]; then
      [ "$status" -eq 1 ] || fail "a text batch with 64x16 and 8x128 maps exited $status"
      [ "$(wc -l <err.txt)" -eq 2 ] || { cat err.txt >&2; fail "not one error line per grid that is not 32x32"; }
      grep -q "^orvane: error: .*ring.txt: You can export only 32x32.$" err.txt || { cat err.txt >&2; fail "no ring.txt line"; }
    else
      [ "$status" -eq 0 ] || { cat err.txt >&2; fail "batch --to $to exited $status"; }
      ! grep -q '^orvane' err.txt || { cat err.txt >&2; fail "batch --to $to printed an error"; }
    fi
  done
  ;;
broken)
  # A broken and a missing file get one error line each, in order; the rest are converted.
  make_maps
  echo "not a picture" >in/bad.tga
  cp in/bad.tga bad_before.tga
  run 1 convert in/ball.tga in/bad.tga in/ring.tga missing.tga in/pipe.png --to png --out-dir out -j 2
  [ "$(wc -l <err.txt)" -eq 2 ] || { cat err.txt >&2; fail "stderr is not two lines"; }
  [ "$(sed -n 1p err.txt | cut -d: -f1-3)" = "orvane: error: in/bad.tga" ] || { cat err.txt >&2; fail "first line is not bad.tga"; }
  [ "$(sed -n 2p err.txt | cut -d: -f1-3)" = "orvane: error: missing.tga" ] || { cat err.txt >&2; fail "second line is not missing.tga"; }
  [ "$(ls out | tr '\n' ' ')" = "ball.png pipe.png ring.png " ] || fail "out holds '$(ls out | tr '\n' ' ')'"
  cmp -s in/bad.tga bad_before.tga || fail "the broken input was changed"
  run 0 info out/ring.png
  expect_field aspect 64x16
  # A name that cannot be used is one more error line; the rest still go on.
  bad=$(printf 'in/\377.tga')
  run 1 convert in/ball.tga "$bad" --to tga --out-dir out2
  [ "$(wc -l <err.txt)" -eq 1 ] || { cat err.txt >&2; fail "stderr is not one line"; }
  [ -f out2/ball.tga ] || fail "ball.tga was not converted next to a bad name"
  ;;
names)
  # Outputs never land on an input or on each other: they are numbered instead.
  make_maps
  mkdir -p a b
  cp in/ball.tga a/m.tga
  cp in/ring.tga b/m.tga
  cp in/flat.png a/m.png
  cp -r a a_before
  run 0 convert a/m.tga a/m.png --to tga
  cmp -s a/m.tga a_before/m.tga || fail "an input was overwritten"
  cmp -s a/m.png a_before/m.png || fail "an input was overwritten"
  [ -f a/m_001.tga ] && [ -f a/m_002.tga ] || fail "a holds '$(ls a | tr '\n' ' ')'"
  run 0 info a/m_002.tga
  expect_field type PLANE
  # The texture picture of an OBJ counts: the input a/m.png must not be replaced by one.
  rm a/m_00*
  run 0 convert a/m.tga a/m.png --to obj
  cmp -s a/m.png a_before/m.png || fail "an OBJ texture replaced an input picture"
  [ "$(ls a | tr '\n' ' ')" = "m.png m.tga m_001.mtl m_001.obj m_001.png m_002.mtl m_002.obj m_002.png " ] ||
    fail "a holds '$(ls a | tr '\n' ' ')'"
  # Same names from two folders into one.
  run 0 convert a/m.tga b/m.tga --to png --out-dir out
  run 0 info out/m.png
  expect_field type SPHERE
  run 0 info out/m_001.png
  expect_field type TORUS
  ;;
info_check)
  # info and check over many files: a block each, in the order given, on any thread count.
  make_maps
  run 0 info in/ball.tga in/ring.tga in/pipe.png -j 3
  [ "$(grep -c ':$' out.txt)" -eq 3 ] || { cat out.txt >&2; fail "not three blocks"; }
  [ "$(grep ':$' out.txt | tr '\n' ' ')" = "in/ball.tga: in/ring.tga: in/pipe.png: " ] || fail "blocks out of order"
  grep -q '^  aspect: 8x128$' out.txt || { cat out.txt >&2; fail "pipe's facts are missing"; }
  echo "junk" >in/junk.png
  run 1 info in/junk.png in/ball.tga
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "stderr is not one line"
  grep -q '^in/ball.tga:$' out.txt || fail "ball.tga was not described after a broken file"
  # flat.png, saved at 256 pixels, fails its check: exit 1, and the others are still checked.
  run 1 check in/ball.tga in/ring.tga in/flat.png in/pipe.png -j 4
  [ "$(grep ':$' out.txt | tr '\n' ' ')" = "in/ball.tga: in/ring.tga: in/flat.png: in/pipe.png: " ] ||
    fail "check blocks out of order"
  [ "$(grep -c '^  result: ok$' out.txt)" -eq 3 ] || { cat out.txt >&2; fail "not three maps passed"; }
  [ ! -s err.txt ] || fail "check wrote to stderr"
  ;;
usage)
  make_maps
  for args in "convert in/ball.tga --to gif" "convert --to png" "convert in/ball.tga out.png --out-dir d" \
              "convert in/ball.tga --to png -j 0" "check in/ball.tga -j x" "info in/ball.tga -j 999" \
              "convert in/ball.tga --to png --quads"; do
    # shellcheck disable=SC2086
    run 2 $args
    grep -q '^usage: orvane' err.txt || fail "no usage text for: $args"
  done
  [ ! -e d ] || fail "a refused job made its folder"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
exit 0
