#!/usr/bin/env bash
# Installs the program into a fresh prefix and checks it as the desktop finds it there: the
# desktop entry and the metainfo pass the desktop's own validators, the icon lies in the hicolor
# theme in every size, the shipped data lies under share/velu-mtk, and the installed program
# answers --version and --help without a display, naming the data of its own prefix, and
# exports a lesson there.
# Usage: install_test.sh BUILD_DIR SOURCE_DATA APP_ID VERSION HOMEPAGE ICON_SIZE...
# (HOMEPAGE empty where the build names none)
set -euo pipefail
build=$1 source_data=$2 app_id=$3 version=$4 homepage=$5
shift 5
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Categories=Education;' "$desktop" || fail "the desktop entry is not in Education"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$program" ] || fail "Exec=$program is not installed in bin"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches another desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
# The project's page where the build names one, and no address that leads nowhere.
if [ -n "$homepage" ]; then
  grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metainfo lacks $homepage"
else
  ! grep -q "<url" "$metainfo" || fail "the metainfo names a page the build did not set"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
word() { od -An -tu1 -j"$1" -N4 "$2" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
for size in "$@"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no icon of $size pixels"
  [ "$(word 16 "$icon") $(word 20 "$icon")" = "$size $size" ] || fail "$icon is not $size x $size"
done

data=$prefix/share/velu-mtk/data
diff -r "$source_data" "$data" >/dev/null || fail "the installed data differ from $source_data"

bash "$(dirname "$0")/installed_program.sh" "$prefix" "$version" "$prefix"
echo "installed and checked in $prefix"
