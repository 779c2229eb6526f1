#!/bin/sh
# toolrun from the command line: a prop is put on the ground and renamed, the written file is
# loaded again, and writing it once more gives the same text.
set -eu
toolrun=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$toolrun" "$fixture" Marker SetGroundPosition "SetTOGround" --out "$work/a.json"
"$toolrun" "$work/a.json" Marker MultipleRename "RenameWithTrimDuplicationTrail" --out "$work/b.json"
"$toolrun" "$work/b.json" "Cone (1)" Transform "nothing here" --out "$work/c.json" && exit 1
# Loading the written file and writing it again changes nothing.
"$toolrun" "$work/b.json" Marker MultipleRename "RenameWithTrimDuplicationTrail" --out "$work/d.json"
cmp "$work/b.json" "$work/d.json"
# Without --out an action that changes nothing leaves the file as it was.
cp "$work/d.json" "$work/e.json"
touch -d '2000-01-01' "$work/e.json"
"$toolrun" "$work/e.json" Marker MultipleRename "RenameWithTrimDuplicationTrail"
[ "$(stat -c %Y "$work/e.json")" = "$(date -d 2000-01-01 +%s)" ]
