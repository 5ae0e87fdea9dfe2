# Shared by the spelling checks, which source it. A check that cannot check fails: without hunspell,
# without a language's dictionary, or with a hunspell that fails or knows every word, it exits with
# 2 and says why, rather than pass on words that nobody read.

# The dictionary that speaks for each of our languages, from the packages that scripts/common.sh
# lists for the tests.
declare -A dictionary=([EN]=en_US [ES]=es_ES [FR]=fr_FR [DE]=de_DE [PT]=pt_BR [RU]=ru_RU)

# No dictionary knows this word, so a check that is working lists it as unknown.
readonly made_up_word=Qzxvjkw

cannot_check() {
  echo "${0##*/}: cannot check: $*. scripts/test installs hunspell and the dictionaries." >&2
  exit 2
}

# unknown_words LANGUAGE <WORDS: the words, one a line, that the language's dictionary does not
# know, each once. Call it as `unknown=$(unknown_words ...) || exit`, so that its failure ends
# the check.
unknown_words() {
  local language=$1 listed
  local dic=${dictionary[$language]:-}
  [[ -n $dic ]] || cannot_check "no dictionary is named for $language"
  command -v hunspell >/dev/null || cannot_check "hunspell is not installed"
  listed=$({ echo "$made_up_word" && cat; } | hunspell -i UTF-8 -d "$dic" -l) ||
    cannot_check "hunspell failed with the dictionary $dic of $language"
  grep -qxF "$made_up_word" <<<"$listed" ||
    cannot_check "hunspell with the dictionary $dic of $language knows every word, even" \
      "\"$made_up_word\""
  grep -vxF "$made_up_word" <<<"$listed" | sort -u || true
}
