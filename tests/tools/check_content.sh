#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# The content check over a small set made here: it passes the good set and names each fault
# that one change brings into it.
# Usage: check_content.sh CHECK-CONTENT-SCRIPT
set -uo pipefail
check_content=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../lib/checks.sh
. "$here/../lib/checks.sh"

# Pieces: a tone of 1 s at about -21.7 LUFS (within 2 LU of -20), and its faulty brothers.
mkdir -p "$work/pieces"
tone() { # file, extra filter, duration
  ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=${3:-1}" -af "aformat=channel_layouts=mono${2:+,$2}" -c:a libvorbis "$work/pieces/$1"
}
tone good.ogg
tone loud.ogg volume=12dB
tone long.ogg "" 4
ffmpeg -v error -y -f lavfi -i anullsrc=r=44100:cl=mono -t 1 -c:a libvorbis "$work/pieces/silent.ogg"
/usr/bin/convert -size 120x70 xc:skyblue "$work/pieces/good.jpg"
/usr/bin/convert -size 100x70 xc:skyblue "$work/pieces/narrow.jpg"
printf 'not a picture' >"$work/pieces/broken.jpg"

# A set with every key: letters with a word, all sharing one picture and one sound; the key
# right of L types Ä, with its word. One voice speaks them all.
make_set() { # folder
  mkdir -p "$1/TapsyData"
  cp "$work/pieces/good.jpg" "$work/pieces/good.ogg" "$1/TapsyData/"
  {
    local key
    for key in BACK TAB RETURN SHIFT CONTROL MENU PAUSE CAPITAL ESCAPE SPACE PRIOR NEXT END HOME \
      LEFT UP RIGHT DOWN SNAPSHOT INSERT DELETE LWIN RWIN APPS MULTIPLY ADD SUBTRACT DECIMA DIVIDE \
      OEM_NUMBER OEM_SCROLL OEM_1 OEM_PLUS OEM_COMMA OEM_MINUS OEM_PERIOD OEM_2 OEM_3 OEM_4 \
      OEM_5 OEM_6 OEM_BSLASH F{1..24} NUMPAD{0..9} {0..9}; do
      printf '[VK_%s]\r\nDisplay=%s\r\nMusic=good.ogg\r\n' "$key" "${key:0:3}"
    done
    for key in MINUS EQUAL LBRACE RBRACE SEMICOLON SINGLEQUOTE COMMA POINT BACKSLASH SLASH {0..9}; do
      printf '[SHIFT_%s]\r\nDisplay=!\r\n' "$key"
    done
    for key in {A..Z}; do
      printf '[VK_%s]\r\nDisplay=%s\r\nDesc=The %sword\r\nPicture=good.jpg\r\nMusic=letter_%s.ogg\r\n' "$key" "$key" "$key" "$key"
    done
    printf '[VK_OEM_7]\r\nDisplay=Ä\r\nDesc=Äpfel\r\nPicture=good.jpg\r\nMusic=letter_ae.ogg\r\n'
    printf '[Other_Key]\r\nPicture=good.jpg\r\nMusic=good.ogg\r\n'
  } >"$1/TapsyV.ini"
  # Each letter's own sound says the letter, then its word.
  {
    printf 'Files of TapsyData:\ngood.jpg: Twemoji 1f34e.svg\ngood.ogg: espeak-ng (de) saying "Apfel"\n'
    for key in {A..Z}; do
      cp "$work/pieces/good.ogg" "$1/TapsyData/letter_$key.ogg"
      printf 'letter_%s.ogg: espeak-ng (de) saying the letter "%s", then "The %sword"\n' "$key" "$key" "$key"
    done
    cp "$work/pieces/good.ogg" "$1/TapsyData/letter_ae.ogg"
    printf 'letter_ae.ogg: espeak-ng (de) saying the letter "Ä", then "Äpfel"\n'
  } >"$1/CREDITS"
}

# A section put before all others, so that it is the one the game reads.
first_section() { # name, display, description
  printf '[%s]\r\nDisplay=%s\r\nDesc=%s\r\n' "$@" | cat - TapsyV.ini >TapsyV.new && mv TapsyV.new TapsyV.ini
}

# The set's table of words, as a language's file gives it: every letter with its word, B with
# an animal's sound, X alone, and Ä on a key of marks.
{
  printf 'words=('
  for key in {A..W} Y Z; do printf '"%s|The %sword|1f34e|" ' "$key" "$key"; done
  printf '"X|X|-|")\nwords[1]="B|The Bword|1f43b|animals/mammals/bears/bear"\n'
  printf 'letters=("Ä|Äpfel|1f34e|")\n'
} >"$work/table.sh"
table=(--table "$work/table.sh")

# Each case: a name, the change to a fresh good set (run in it), what the check must say, and
# "table" when the check reads the table of words.
cases=(
  "a good set|true|all right"
  "a loud sound|cp ../pieces/loud.ogg TapsyData/good.ogg|good.ogg: loudness"
  "a long sound|cp ../pieces/long.ogg TapsyData/good.ogg|good.ogg: lasts 4"
  "a silent sound|cp ../pieces/silent.ogg TapsyData/good.ogg|good.ogg: silent"
  "a sound that does not decode|cp ../pieces/broken.jpg TapsyData/good.ogg|does not decode"
  "pictures of two sizes|cp ../pieces/narrow.jpg TapsyData/ && sed -i '/^\[VK_B\]/,/^Music/s/good.jpg/narrow.jpg/' TapsyV.ini|several sizes"
  "a picture that does not decode|cp ../pieces/broken.jpg TapsyData/good.jpg|good.jpg: does not decode"
  "a missing picture|rm TapsyData/good.jpg|PICTURE good.jpg is missing"
  "a key without a section|sed -i 's/^\[VK_F5\]/[VK_F55]/' TapsyV.ini|VK_F5: no section"
  "a key without a Display|sed -i '/^\[VK_OEM_COMMA\]/{n;s/^Display=.*/Display=/}' TapsyV.ini|VK_OEM_COMMA: no Display"
  "a control character as Display|sed -i '/^\[VK_TAB\]/{n;s/^Display=.*/Display=\x01/}' TapsyV.ini|VK_TAB: Display holds a control character"
  "a word that starts with another letter|sed -i 's/^Desc=The Bword/Desc=The apple/' TapsyV.ini|VK_B: the description \"The apple\" does not start with \"B\""
  "the letter itself as word|sed -i 's/^Desc=The Xword/Desc=X/' TapsyV.ini|all right"
  "a layout's own letter with its word|first_section VK_OEM_7 Ä 'der Äpfel'|all right"
  "a layout's own letter with another word|first_section VK_OEM_7 Ä 'die Birne'|VK_OEM_7: the description"
  "a letter key that types a Cyrillic letter, with its word|first_section VK_A Ф 'Фламинго'|all right"
  "a letter key that types a Cyrillic letter, with the word of its Latin letter|first_section VK_A Ф 'Apple'|VK_A: the description \"Apple\" does not start with \"Ф\""
  "no sound for other keys|sed -i '/^\[Other_Key\]/,\$d' TapsyV.ini|Other_Key: no Music"
  "a good set with its table|true|all right|table"
  "the letter alone where the table says so|sed -i 's/^Desc=The Xword/Desc=X/' TapsyV.ini|all right|table"
  "a letter key alone though the table has its word|sed -i 's/^Desc=The Bword/Desc=B/' TapsyV.ini|VK_B: shows B with \"B\", not the table's word \"The Bword\"|table"
  "a layout's letter alone though the table has its word|sed -i 's/^Desc=Äpfel/Desc=Ä/' TapsyV.ini|VK_OEM_7: shows Ä with \"Ä\", not the table's word \"Äpfel\"|table"
  "a layout's letter without a picture|sed -i '/^\[VK_OEM_7\]/,/^Music/{/^Picture=/d}' TapsyV.ini|VK_OEM_7: the letter Ä has no picture|table"
  "a Shift key that shows a layout's letter without its word|first_section SHIFT_SINGLEQUOTE Ä Ä|SHIFT_SINGLEQUOTE: shows Ä with|table"
  "a table's letter on no key|sed -i 's/^Display=Ä/Display=Ö/; s/^Desc=Äpfel/Desc=Öl/' TapsyV.ini|the table's letter Ä is on no key|table"
  "two voices|echo 'good2.ogg: Tux Paint stamp animals/bear recorded description' >>CREDITS|several voices|table"
  "two espeak-ng voices|echo 'good2.ogg: espeak-ng (en) saying \"Bear\"' >>CREDITS|several voices|table"
  "an animal's own sound after the word|echo 'good2.ogg: espeak-ng (de) saying \"Bär\", then Tux Paint stamp animals/bear own sound' >>CREDITS|all right|table"
  "no credits|rm CREDITS|no CREDITS|table"
  "a letter's sound that says only its word|sed -i 's/^letter_B.ogg: .*/letter_B.ogg: espeak-ng (de) saying \"The Bword\"/' CREDITS|VK_B: its sound letter_B.ogg does not say the letter B first|table"
  "a layout's letter sharing another letter's sound|sed -i 's/^Music=letter_ae.ogg/Music=letter_A.ogg/' TapsyV.ini|VK_OEM_7: its sound letter_A.ogg does not say the letter Ä first|table"
  "a letter of the keyboard missing from the table|first_section VK_OEM_1 Ö Öl|the letter Ö (on VK_OEM_1) is not in the table|table"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name change expected with_table <<<"$entry"
  set_dir=$work/set
  rm -rf "$set_dir"
  make_set "$set_dir"
  (cd "$set_dir" && eval "$change") || { not_ok "$name: the change did not apply"; continue; }
  args=()
  [ "$with_table" != table ] || args=("${table[@]}")
  output=$("$check_content" "${args[@]}" "$set_dir" 2>&1)
  status=$?
  if [ "$expected" = "all right" ]; then
    check "$name passes" test $status -eq 0 -a -n "$(grep -F "all right" <<<"$output")"
  else
    check "$name fails the check" test $status -eq 1
    check "$name is named ($expected)" grep -qF "$expected" <<<"$output"
  fi
  [ $status -eq 0 ] || [ "$expected" != "all right" ] || echo "$output"
done
summary
