#!/usr/bin/env bash
# Each spelling check passes sound texts, names a word that is wrong, and fails, saying why, when it
# cannot check at all. Each runs on a copy of itself and of the texts, which it finds beside it.
source=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/common.sh"

mkdir -p tree/tools tree/assets
cp -r "$source/tools/words" "$source/tools/content" tree/tools/
cp -r "$source/assets/words" "$source/assets/phrases" "$source/assets/localization" tree/assets/

# A PATH with every program but hunspell, and two that stand in for a broken one.
mkdir no-hunspell failing silent
for tool in /usr/bin/* /bin/*; do
  [[ ${tool##*/} == hunspell ]] || ln -sf "$tool" no-hunspell/
done
printf '#!/bin/sh\necho "hunspell: out of order" >&2\nexit 1\n' >failing/hunspell
printf '#!/bin/sh\ncat >/dev/null\n' >silent/hunspell
chmod +x failing/hunspell silent/hunspell

# expect STATUS MESSAGE CHECK [ENV...]: runs the copy of the check and expects both.
expect() {
  local status=0
  env "${@:4}" "tree/tools/$3" >out.log 2>&1 || status=$?
  ((status == $1)) || fail "$3 ${*:4} gave $status, not $1"
  [[ -z $2 ]] || grep -q -- "$2" out.log || fail "$3 ${*:4} did not say \"$2\""
}

for check in words/check-spelling content/check-text-spelling; do
  expect 0 '' "$check"
  expect 2 'cannot check: hunspell is not installed' "$check" PATH="$PWD/no-hunspell"
  expect 2 'cannot check: hunspell failed with the dictionary' "$check" PATH="$PWD/failing:$PATH"
  expect 2 'cannot check: .* knows every word' "$check" PATH="$PWD/silent:$PATH"
done

# A dictionary that is not installed.
sed -i 's/\[FR\]=fr_FR/[FR]=fr_XX/' tree/tools/words/spelling.sh
for check in words/check-spelling content/check-text-spelling; do
  expect 2 'hunspell failed with the dictionary fr_XX of FR' "$check"
done
grep -q 'dictionary named "fr_XX"' out.log || fail "hunspell's own reason was not shown"
cp "$source/tools/words/spelling.sh" tree/tools/words/

# Words that are wrong.
echo RECIEVE >>tree/assets/words/EN.txt
expect 1 'words/EN.txt: RECIEVE' words/check-spelling
echo '<TYPO>,Recieve,Recibir,Recevoir,Empfangen,Receber,Получить' \
  >>tree/assets/localization/Localization_Child.csv
expect 1 'Localization_Child.csv: EN: Recieve' content/check-text-spelling
# A word list without its dictionary, and a dictionary without its word list.
rm -r tree/assets/words
cp -r "$source/assets/words" tree/assets/
echo CASA >tree/assets/words/IT.txt
expect 2 'cannot check: no dictionary is named for IT' words/check-spelling
rm tree/assets/words/IT.txt tree/assets/words/DE.txt
expect 2 'cannot check: there is no words/DE.txt' words/check-spelling
exit 0
