#!/bin/sh
# The installed tree, end to end: install_cli.sh BUILD_DIR APP_ID VERSION CASE
# Each case installs the build tree with `cmake --install --prefix /usr` into its own
# scratch DESTDIR and looks at what landed there; exit 77 when a tool it needs is missing.
set -u

BUILD=$1
ID=$2
VERSION=$3
CASE=$4
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$HERE/../cli/case_helpers.sh"

ROOT=$WORK/root
DESTDIR=$ROOT cmake --install "$BUILD" --prefix /usr >install.log 2>&1 || { cat install.log >&2; fail "cmake --install failed"; }
ORVANE=$ROOT/usr/bin/orvane
SHARE=$ROOT/usr/share

need() {
  command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed" >&2; exit 77; }
}

case $CASE in
files)
  # Exactly the listed files, executables for the programs and plain files for the rest.
  sed -e '/^#/d' -e "s/@ID@/$ID/" "$HERE/installed_files.txt" | sort >wanted.txt
  (cd "$ROOT" && find . ! -type d | sed 's|^\./||' | sort) >found.txt
  diff wanted.txt found.txt >&2 || fail "the installed files differ from installed_files.txt (< missing, > extra)"
  while read -r path; do
    mode=$(stat -c %a "$ROOT/$path")
    case $path in
    usr/bin/* | usr/libexec/*) want=755 ;;
    *) want=644 ;;
    esac
    [ "$mode" = "$want" ] || fail "$path has mode $mode, expected $want"
  done <wanted.txt
  # Nothing installed points back into the build tree.
  for exe in usr/bin/orvane usr/libexec/orvane/orvane-jobs usr/libexec/orvane/orvane-editor; do
    if readelf -d "$ROOT/$exe" | grep -E 'RPATH|RUNPATH'; then fail "$exe keeps a run path"; fi
  done
  # Each PNG icon has the size of its folder.
  for size in 16 22 24 32 48 64 128 256 512; do
    png=$SHARE/icons/hicolor/${size}x$size/apps/$ID.png
    got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$got" = "${size}x$size" ] || fail "$png is $got"
  done
  grep -q '<svg' "$SHARE/icons/hicolor/scalable/apps/$ID.svg" || fail "the scalable icon is not an SVG picture"
  # The manual page is compressed and renders without a warning; the completion parses.
  need groff
  gzip -t "$ROOT/usr/share/man/man1/orvane.1.gz" || fail "the manual page is not gzip"
  gzip -dc "$ROOT/usr/share/man/man1/orvane.1.gz" >orvane.1
  grep -q "^\.TH ORVANE 1 .*\"ORVANE $VERSION\"" orvane.1 || fail "the manual page does not name version $VERSION"
  grep -q 'libexec/orvane' orvane.1 || fail "the manual page does not say where the helpers are"
  LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z orvane.1 2>warnings.txt
  [ ! -s warnings.txt ] || { cat warnings.txt >&2; fail "groff warns about the manual page"; }
  bash -n "$SHARE/bash-completion/completions/orvane" || fail "the bash completion does not parse"
  ;;
runs)
  # The installed orvane finds its helpers in libexec/orvane, from any folder and through
  # a link to it: the editor (--version), itself (new, info), orvane-jobs (check, an OBJ).
  mkdir elsewhere && cd elsewhere || exit 1
  ln -s "$ORVANE" orvane-link
  ORVANE=$PWD/orvane-link
  run 0 --version
  grep -qx "ORVANE $VERSION" out.txt || fail "--version printed '$(cat out.txt)'"
  run 0 new --type torus --aspect 64x16 -o ring.tga
  run 0 info ring.tga
  expect_field type TORUS
  run 0 check ring.tga
  grep -qi 'faces' out.txt || fail "check printed no faces per level"
  run 0 convert ring.tga ring.obj
  [ -s ring.obj ] || fail "convert wrote no OBJ"
  # With the helpers gone, orvane says which ones it looked for.
  rm "$ROOT/usr/libexec/orvane/orvane-editor"
  run 1 --version
  grep -q 'orvane-editor cannot be started' err.txt || fail "a missing editor is not reported: $(cat err.txt)"
  grep -q 'libexec/orvane/orvane-editor' err.txt || fail "the report does not name libexec/orvane"
  ;;
open_file)
  # `orvane FILE` hands FILE to the editor's executable as it is; the jobs do not reach it.
  # A stand-in editor writes down the arguments it is given.
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/editor-args.txt"\n' "$WORK" >"$ROOT/usr/libexec/orvane/orvane-editor"
  handed() {  # handed ARGS...: orvane ARGS reaches the editor with exactly ARGS
    rm -f "$WORK/editor-args.txt"
    run 0 "$@"
    printf '%s\n' "$@" >wanted.txt
    diff wanted.txt "$WORK/editor-args.txt" >&2 || fail "orvane $* did not reach the editor as given"
  }
  handed ring.tga
  handed --settings my.ini ring.tga
  handed "/tmp/with space/lathe.txt"
  handed ./info
  rm -f "$WORK/editor-args.txt"
  run 0 new --type plane --aspect 32x32 -o flat.tga
  run 0 info flat.tga
  [ ! -e "$WORK/editor-args.txt" ] || fail "a job reached the editor"
  # The desktop entry hands a file over the same way.
  grep -qx 'Exec=orvane %f' "$SHARE/applications/$ID.desktop" || fail "the desktop entry does not pass a file"
  ;;
desktop)
  need desktop-file-validate
  desktop-file-validate "$SHARE/applications/$ID.desktop" || fail "desktop-file-validate refuses the entry"
  grep -qx "Icon=$ID" "$SHARE/applications/$ID.desktop" || fail "the entry names another icon"
  grep -qx 'Categories=Graphics;3DGraphics;' "$SHARE/applications/$ID.desktop" || fail "the entry's categories"
  ;;
metainfo)
  need appstreamcli
  appstreamcli validate --no-net "$SHARE/metainfo/$ID.metainfo.xml" || fail "appstreamcli refuses the metainfo"
  grep -q "<release version=\"$VERSION\"" "$SHARE/metainfo/$ID.metainfo.xml" || fail "no release entry for $VERSION"
  grep -q "<launchable type=\"desktop-id\">$ID.desktop<" "$SHARE/metainfo/$ID.metainfo.xml" ||
    fail "the metainfo does not launch the desktop entry"
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
exit 0
