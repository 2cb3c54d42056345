#!/usr/bin/env bash
# Builds the Debian package and checks it as a Debian user gets it: the program under /usr with
# the shipped data, desktop entry, icons, metainfo, manual page and documents, nothing outside
# /usr; its dependencies found by dpkg-shlibdeps; no lintian error; and the program unpacked
# from it works from there as installed_program.sh checks.
# Usage: package_test.sh BUILD_DIR SOURCE_DATA APP_ID VERSION LINTIAN (empty: not installed)
set -euo pipefail
build=$1 source_data=$2 app_id=$3 version=$4 lintian=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$work/velu-mtk_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

# The paths of the package, one a line, without the leading ".".
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -vx '/\?')
outside=$(grep -v '^/usr\(/\|$\)' <<<"$files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
for f in /usr/bin/velu-mtk /usr/share/applications/$app_id.desktop \
  /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/48x48/apps/$app_id.png \
  /usr/share/man/man1/velu-mtk.1.gz /usr/share/doc/velu-mtk/copyright \
  /usr/share/doc/velu-mtk/changelog.gz; do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done
shipped=$(cd "$source_data" && find . -mindepth 1 | sed 's|^\.|/usr/share/velu-mtk/data|' | sort)
packaged=$(grep '^/usr/share/velu-mtk/data/' <<<"$files" | sort)
[ "$shipped" = "$packaged" ] || fail "the packaged data differ from $source_data"
echo "$(wc -l <<<"$files") paths, $(wc -l <<<"$packaged") of them data files"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6sql6 libsdl2-2.0-0 libsndfile1 libqt6sql6-sqlite; do
  grep -q "\(^\|, \)$lib\( \|,\|$\)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

if [ -n "$lintian" ]; then
  report=$("$lintian" --fail-on error "$deb" 2>&1) || fail "lintian: $report"
  report=$(grep -v 'running with root privileges' <<<"$report" || true)
  echo "lintian: ${report:-no remarks}"
else
  echo "lintian is not installed: the package was not checked by it"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
bash "$(dirname "$0")/../install/installed_program.sh" "$root/usr" "$version" "$work"
echo "package built and checked in $work"
