#!/usr/bin/env bash
# Checks an installed Penrook: the files the install rules place, and that the
# installed program starts offscreen, finds its word lists in its own share
# folder, and quits cleanly.
#
#   check-install.sh --build BUILD_DIR PROBE_LIB   installs the build into a scratch prefix
#   check-install.sh --deb PACKAGE.deb PROBE_LIB   extracts the Debian package
#
# PROBE_LIB is the startup probe (startup_probe.cpp), preloaded into the program.
set -euo pipefail

usage() { echo "usage: $0 --build BUILD_DIR PROBE_LIB | --deb PACKAGE.deb PROBE_LIB" >&2; exit 2; }
[ $# -eq 3 ] || usage
mode=$1 source=$2 probe=$(realpath "$3")

work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

case $mode in
  --build)
    cmake --install "$source" --prefix "$root" >/dev/null
    prefix=$root sub="" ;;
  --deb)
    dpkg-deb -x "$source" "$root"
    prefix=$root/usr sub="usr/"
    depends=$(dpkg-deb -f "$source" Depends)
    [[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries: '$depends'"
    # Everything in the package belongs to root and only root may write to it.
    bad=$(dpkg-deb -c "$source" | awk '$2 != "root/root" || substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"')
    [ -z "$bad" ] || fail "owner or permissions wrong:"$'\n'"$bad" ;;
  *) usage ;;
esac

# The files, and nothing else.
expected=$(printf '%s\n' \
  "${sub}bin/penrook" \
  "${sub}share/applications/penrook.desktop" \
  "${sub}share/penrook/resources/CA words.txt" \
  "${sub}share/penrook/resources/inclusiveTxt.txt" \
  "${sub}share/penrook/resources/this exceptions.txt" | LC_ALL=C sort)
actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "files differ from the expected ones:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"
# The desktop entry, without errors or hints (a hint may show it twice in the menu).
report=$(desktop-file-validate "$prefix/share/applications/penrook.desktop" 2>&1) && [ -z "$report" ] \
  || fail "the desktop entry is not clean:"$'\n'"$report"

# Start the program offscreen; the probe reports and closes its windows.
status=0
out=$(QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" timeout 30 "$prefix/bin/penrook" 2>"$work/err") || status=$?
err=$(cat "$work/err")
[ $status -eq 0 ] || fail "penrook ended with status $status"$'\n'"$out"$'\n'"$err"
grep -qx 'window: penrook::Window1' <<<"$out" || fail "the main window was not shown"$'\n'"$out"$'\n'"$err"
grep -qx "resources: $prefix/share/penrook/resources" <<<"$out" \
  || fail "the word lists resolve elsewhere than $prefix/share/penrook/resources"$'\n'"$out"
for list in "CA words.txt" "this exceptions.txt" "inclusiveTxt.txt"; do
  grep -qE "^list: $list: [1-9][0-9]*$" <<<"$out" || fail "word list '$list' is empty or missing"$'\n'"$out"
done
echo "ok: $mode $source"
