#!/bin/sh
# The README's command-line examples, run in order in a scratch folder: each must succeed and
# none may overwrite a file that an earlier one wrote.
set -u
orvane=$1
readme=$2
dir=$3
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

# The jobs only: the lines that start the editor itself (no job word) are left out.
sed -n 's#^build/src/orvane \(new\|info\|convert\|render\) \(.*\)#\1 \2#p' "$readme" | sed 's/ *#.*$//' >examples.txt
# Examples over many files ("maps/*.png") need pictures the README does not make.
grep -v '[*?]' examples.txt >runnable.txt && mv runnable.txt examples.txt
[ -s examples.txt ] || fail "no examples found in the README"
grep -q '^render ' examples.txt || fail "the README shows no render example"

ran=0
while read -r job rest; do
  if [ "$job" = render ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "no display: $job skipped"
    continue
  fi
  find . -type f ! -name 'examples.txt' ! -name 'sums.*' -exec md5sum {} + 2>/dev/null | sort >sums.before
  # The render job needs the display's OpenGL; the others run on the offscreen platform.
  platform=offscreen
  [ "$job" = render ] && platform=${QT_QPA_PLATFORM:-}
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=$platform "$orvane" "$job" $rest >/dev/null || fail "orvane $job $rest"
  find . -type f ! -name 'examples.txt' ! -name 'sums.*' -exec md5sum {} + 2>/dev/null | sort >sums.after
  comm -23 sums.before sums.after | while read -r _ file; do
    echo "FAIL: orvane $job $rest changed $file"
    exit 1
  done || exit 1
  ran=$((ran + 1))
done <examples.txt
[ "$ran" -ge 3 ] || fail "only $ran examples ran"
echo "readme examples: $ran ran, no file overwritten"
