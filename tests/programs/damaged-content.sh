#!/usr/bin/env bash
# The content test reads the assets beside its own program, so a copy of both, with one name of
# each kind damaged, must fail and name each damage at its place.
source "$(dirname "$0")/common.sh"

cp "$build/content-tests" .
cp -rL "$build/assets" assets
run() { ./content-tests --gtest_filter=ContentCheckTest.TheShippedContentIsSound >out.log 2>&1; }
run || fail "the copy of the shipped content was refused"

# damage FILE FROM TO: replaces the first FROM in the file.
damage() {
  grep -qF -- "$2" "assets/$1" || fail "$1 holds no $2"
  local from to
  from=$(sed 's/[][\/.*^$]/\\&/g' <<<"$2")
  to=$(sed 's/[\/&]/\\&/g' <<<"$3")
  sed -i "0,/$from/s//$to/" "assets/$1"
}
damage settings/ZelkorControllerSettings.json '"TimeSystem"' '"TimeSystm"'
damage settings/ZelkorControllerSettings.json '["Linker", "PopUps"' '["Linker", "PopUp"'
damage settings/AdModules.json '"PreloadAds"' '"PreloadAd"'
damage settings/AdModules.json '"Banner"' '"Interstitial"'
damage settings/RateModules.json '"InAppRate"' '"InAppRat"'
damage settings/BBDD/Tables/LEVELPARAMETERS.json '"Game"' '"Gmae"'
damage settings/PopUpSettings.json 'PopUpPrefabs/PopUpObject' 'PopUpPrefabs/PopUpObjekt'
damage settings/ImageDictionary.json 'images/chest' 'images/chets'
damage templates/calendar/Day.json '"cardflip"' '"cardflp"'
damage templates/kit/Body.json '<POPUP_DEFAULT_TEXT>' '<POPUP_DEFAULT_TXT>'
damage settings/SoundStoreSettings.json '"time_over"' '"time_ovr"'
mv assets/settings/remote/SPLASH.json assets/settings/remote/SPLSH.json

run && fail "the damaged copy passed"
for problem in \
  'settings/ZelkorControllerSettings.json:14: "TimeSystm" is no module of the game' \
  'settings/ZelkorControllerSettings.json:85: the dependency "PopUp" is no module of the game' \
  'settings/AdModules.json:21: "PreloadAd" is no module of the game' \
  'settings/AdModules.json:17: "Interstitial" is listed again' \
  'settings/RateModules.json:4: "InAppRat" is no module of the game' \
  'settings/BBDD/Tables/LEVELPARAMETERS.json:7: unknown scene "Gmae"' \
  'settings/PopUpSettings.json:6: .*unknown Template "PopUpPrefabs/PopUpObjekt"' \
  'settings/ImageDictionary.json:9: .*unknown Sprite "images/chets"' \
  'templates/calendar/Day.json:11: unknown sound "cardflp"' \
  'templates/kit/Body.json:5: the key <POPUP_DEFAULT_TXT> is in no file of texts' \
  'settings/remote/SPLSH.json:1: SPLSH is no remote key of the game' \
  'settings/remote: the remote key SPLASH has no built-in value' \
  'src/.*: unknown sound "time_over"'; do
  grep -q -- "^$problem" out.log || fail "the damaged copy was not said to hold: $problem"
done
exit 0
