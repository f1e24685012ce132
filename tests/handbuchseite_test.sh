#!/bin/sh
# The man page sets without a single message of mandoc's linter, carries an
# ISO date, and documents exactly the options that --help lists: the tags
# of its option paragraphs (.TP) against the option lines of the help.
#   handbuchseite_test.sh docs/quirlo3d.1 build/quirlo3d
set -eu
seite="$1"
programm="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

meldungen=$(mandoc -Tlint "$seite" 2>&1 || true)
[ -z "$meldungen" ] || { echo "mandoc -Tlint:"; echo "$meldungen"; exit 1; }
grep -Eq '^\.TH QUIRLO3D 1 "?[0-9]{4}-[0-9]{2}-[0-9]{2}"? ' "$seite" || { echo "the .TH date is not ISO 8601"; exit 1; }

# The help's option lines begin with two blanks and a dash; each names its
# options before the column of the description.
"$programm" --help | sed -n 's/^  \(-[^ ].*\)/\1/p' | cut -c1-30 | grep -o -- '-[-a-z]*[a-z]' | sort -u > "$tmp/hilfe"
# The man page's option paragraphs: the line after each .TP, in the
# sections AUSGABEN and OPTIONEN.
sed -n '/^\.SH AUSGABEN/,/^\.SH RÜCKGABEWERT/p' "$seite" | sed -n '/^\.TP/{n;p;}' | sed 's/\\-/-/g' |
    grep -o -- '-[-a-z]*[a-z]' | sort -u > "$tmp/seite"
[ -s "$tmp/hilfe" ] || { echo "no options found in --help"; exit 1; }
if ! diff "$tmp/hilfe" "$tmp/seite" > "$tmp/unterschied"; then
    echo "--help (<) and the man page (>) list other options:"
    cat "$tmp/unterschied"
    exit 1
fi
echo "man page ok: $(wc -l < "$tmp/hilfe") options"
