#!/usr/bin/env bash
# Usage: contact_sheets.sh [FOLDER]
# Draws all the game's art onto labelled sheets, by default in build/sheets.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
out=$(realpath -m "${1:-$root/build/sheets}")
cd "$root"
source tools/setup.sh
build release build studio baked_content >&2
mkdir -p "$out"

sheet() {
  build/studio "$out/$1.png" "${@:2}" >/dev/null
  echo "$out/$1.png"
}

# Usage: castaway FOLDER PREFIX. The player's body with one piece of that kind on each part of it.
castaway() {
  printf Models/Player/Body
  printf "+$1/$2%s" Cap Clothing Glove Pants Shoe
}

sheet icons --icons Models/{Items,Weapons,Armour,Buildings,Creatures,Props}
sheet objects --yaws 30 Models/Props
sheet buildings --yaws 30,150 Models/Buildings
sheet creatures Models/Creatures
sheet creature_poses --size 110 --machine Animation/Creatures --flags isDizzy --states Idle_1,Walk_1,Atk_1,Dizzy,Die \
  --times 0.35,0.55,1.8 Models/Creatures
# A blow at its worst, then stunned.
sheet creature_hurts --size 150 --machine Animation/Creatures --flags isDizzy --states Hurt,Dizzy --times 0.11,0.6,1.2 \
  Models/Creatures

plain=$(castaway Models/Player "")
sheet armour --yaws 20,100,190 "$plain" $(for set in Cloth Fur Armoured; do castaway Models/Armour "E_${set}_" && echo; done)
sheet weapons --yaws 70 $(grep -oh '^W_[A-Za-z_]*' content/Models/Weapons/* | grep -v W_Fist | sed "s|.*|$plain+Models/Weapons/&@hand_r|")

# The camp, the palm beach, the meadow, the birch wood, the pine forest, the marsh and the ore hills.
sheet regions --size 620 Island/Picture --from 238,2.4,255,10,0 --from 246,2.4,217,8,245 --from 250,2.4,300,8,330 \
  --from 170,2.4,256,8,270 --from 156,2.4,345,8,330 --from 326,2.4,196,8,140 --from 308,2.4,340,4,60
for area in Long_Hall Crystal_Caves Goblin_Cave; do
  sheet "$area" --size 940 "Scene/$area" --from 0,2.4,-22,8,0 --from 6,2.4,0,4,330
done
