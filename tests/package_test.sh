#!/usr/bin/env bash
# Packs the build in $1 and treats the archive as a user would: unpack, start, work, unpack again.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
program=
trap '[[ -z $program ]] || kill "$program"; rm -rf "$scratch"' EXIT
trap 'echo "line $LINENO failed: $BASH_COMMAND" >&2' ERR
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch BREVANA_NOMENCLATOARE=

place="$scratch/biroul meu"
home=$place/Brevana

unpack() {
    tar -xzf "$scratch"/brevana-*.tar.gz -C "$place"
}

has_rows() {
    /usr/bin/python3 -c 'import sqlite3, sys
sys.exit(not sqlite3.connect(sys.argv[1]).execute("SELECT 1 FROM " + sys.argv[2]).fetchone())' \
        "$home/date/comun.db" "$1" 2>/dev/null
}

# The national lists are loaded once the main window is up, so a row of one proves a whole start-up.
start_until_loaded() {
    (cd / && exec "$home/brevana") &
    program=$!
    until [[ -s $home/date/comun.db ]] && has_rows "$1"; do
        kill -0 "$program"
        ((SECONDS < 110))
        sleep 0.3
    done
    kill "$program"
    wait "$program" || true
    program=
}

cpack --config "$build/CPackConfig.cmake" -B "$scratch"
mkdir "$place"
unpack
[[ $(ls -A "$place") == Brevana && -z $(find "$home" -type l) ]]
for file in brevana.svg brvnews.html rapoarte/pay/flut.toml help/brevana.html; do
    [[ -s $home/$file ]]
done
for picture in $(grep -oP 'src="\K[^"]+' "$home/help/brevana.html"); do
    [[ -s $home/help/$picture ]]
done
"$home/instaleaza"
desktop-file-validate "$home/brevana.desktop" "$scratch/applications/brevana.desktop"
grep -qxF "Path=$home" "$scratch/applications/brevana.desktop"

mkdir "$home/nomenclatoare"
printf 'cod,nume\n752201,tamplar\n' >"$home/nomenclatoare/cor.csv"
start_until_loaded cor
has_rows judete

"$build/bin/make-demo" "$home"
echo "# edited" | cat "$home/rapoarte/pay/flut.toml" - >"$home/liste/flut.toml"
echo "<p>edited</p>" >"$home/adeverinta.html"
cp -a "$home" "$scratch/before"
echo "of an older version" | tee "$home/brevana" >"$home/rapoarte/pay/flut.toml"
unpack
diff -r "$scratch/before" "$home"

printf 'cod_siruta,nume\n54984,CLUJ-NAPOCA\n' >"$home/nomenclatoare/siruta.csv"
start_until_loaded localitati
