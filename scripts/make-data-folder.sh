#!/usr/bin/env bash
# Creates a Lumaro data folder from the project's schema and sample data, with the pictures drawn by
# lumaro-pictures. An existing folder is never touched.
# usage: make-data-folder.sh FOLDER PICTURE-DRAWER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dest=$1
drawer=$2

if [ -e "$dest" ]; then
  echo "make-data-folder: $dest already exists, left as it is"
  exit 0
fi

mkdir -p "$(dirname "$dest")"
work=$(mktemp -d "${dest%/}.new.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{Dati,Immagini,Layouts,Fogli,HTML,Stampe}

sqlite3 -bail "$work/Dati/Zandrivo.db" <"$root/data/sql/schema.sql"
sqlite3 -bail "$work/Dati/Zandrivo.db" <"$root/data/sql/sample-data.sql"

# Two frames for every exercise, a picture per equipment mnemonic, and the program's own pictures.
mapfile -t pictures < <(sqlite3 "$work/Dati/Zandrivo.db" \
  "SELECT EsNum || 'a.jpg' FROM TabEsercizi UNION ALL SELECT EsNum || 'b.jpg' FROM TabEsercizi
   UNION ALL SELECT AtMnemo || '.jpg' FROM TabAttrezzi WHERE CAST(AtNum AS INTEGER) < 20")
"$drawer" "$work/Immagini" "${pictures[@]}" Logo.jpg StretchIMG.JPG trasformazione.jpg

mv "$work" "$dest"
trap - EXIT
echo "make-data-folder: created $dest"
