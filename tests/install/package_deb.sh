#!/bin/sh
# The Debian package, built from the build tree's binaries: package_deb.sh BUILD_DIR APP_ID VERSION
# (scripts/package builds the same package from a Release tree of its own). Exit 77 when
# Debian's package tools are missing.
set -u

BUILD=$1
ID=$2
VERSION=$3
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$HERE/../cli/case_helpers.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >cpack.log 2>&1 || { cat cpack.log >&2; fail "cpack failed"; }
deb=$WORK/out/orvane_${VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$WORK/out" >&2; fail "no $(basename "$deb")"; }

# The control fields, and dependencies worked out from the binaries.
[ "$(dpkg-deb -f "$deb" Package)" = orvane ] || fail "the package is not named orvane"
[ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "the package's version is not $VERSION"
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "the package is not in graphics"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libpng16-16 libqt6core6 libqt6gui6 libqt6widgets6 libqt6opengl6 \
               libqt6openglwidgets6 qt6-qpa-plugins libgl1-mesa-dri; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$library\( \|$\)" || fail "Depends lacks $library: $depends"
done

# Exactly the files of an install, owned by root, the binaries stripped.
dpkg-deb -c "$deb" >contents.txt
sed -e '/^#/d' -e "s/@ID@/$ID/" "$HERE/installed_files.txt" | sort >wanted.txt
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' contents.txt | sort >found.txt
diff wanted.txt found.txt >&2 || fail "the package's files differ from installed_files.txt (< missing, > extra)"
if awk '$2 != "root/root"' contents.txt | grep .; then fail "files not owned by root"; fi
dpkg-deb -x "$deb" root
for exe in usr/bin/orvane usr/libexec/orvane/orvane-jobs usr/libexec/orvane/orvane-editor; do
  if readelf -S "root/$exe" | grep -q '\.debug_info'; then fail "$exe is not stripped"; fi
done

# What it unpacks runs.
ORVANE=$WORK/root/usr/bin/orvane
run 0 --version
grep -qx "ORVANE $VERSION" out.txt || fail "--version printed '$(cat out.txt)'"
run 0 new --type cylinder --aspect 16x64 -o tube.png
run 0 check tube.png
exit 0
