# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# French content: words, key names and the marks of the French keyboard (AZERTY). Read by
# make-content.sh; the fields are explained in en.sh.

voice=fr

words=(
  "A|Abeille|1f41d|animals/insects/bee"
  "B|Baleine|1f433|animals/mammals/aquatic/whale"
  "C|Chat|1f431|"
  "D|Dauphin|1f42c|animals/mammals/aquatic/dolphin"
  "E|Escargot|1f40c|"
  "F|Fraise|1f353|"
  "G|Girafe|1f992|animals/mammals/giraffe"
  "H|Hibou|1f989|animals/birds/owl"
  "I|Iguane|1f98e|"
  "J|Jus|1f9c3|"
  "K|Koala|1f428|"
  "L|Lion|1f981|animals/mammals/cats/lion"
  "M|Mouton|1f411|animals/mammals/bovines/sheep"
  "N|Nez|1f443|"
  "O|Oiseau|1f426|"
  "P|Pomme|1f34e|"
  "Q|Quille|1f3b3|"
  "R|Renard|1f98a|animals/mammals/dogs/fox"
  "S|Soleil|2600|"
  "T|Tortue|1f422|"
  "U|Usine|1f3ed|"
  "V|Vache|1f42e|animals/mammals/bovines/cow"
  "W|Wagon|1f683|"
  "X|X|-|"
  "Y|Yaourt|tapsy:yogurt|"
  "Z|Zèbre|1f993|animals/mammals/equines/zebra"
)
numbers=(Zéro Un Deux Trois Quatre Cinq Six Sept Huit Neuf)
# Ù, on a key of its own, begins no French word.
letters=(
  "Ù|Ù|-|"
)

keys=(
  "VK_BACK|⌫|Retour arrière"
  "VK_TAB|Tab|Tabulation"
  "VK_CLEAR|Clear|Effacer"
  "VK_RETURN|Entrée|Entrée"
  "VK_SHIFT|Maj|Majuscule"
  "VK_LSHIFT|Maj|Majuscule"
  "VK_RSHIFT|Maj|Majuscule"
  "VK_CONTROL|Ctrl|Contrôle"
  "VK_LCONTROL|Ctrl|Contrôle"
  "VK_RCONTROL|Ctrl|Contrôle"
  "VK_MENU|Alt|Alt"
  "VK_LMENU|Alt|Alt"
  "VK_RMENU|AltGr|Alt Gr"
  "VK_PAUSE|Pause|Pause"
  "VK_CAPITAL|Verr|Verrouillage majuscule"
  "VK_ESCAPE|Échap|Échappement"
  "VK_SPACE|Espace|Espace"
  "VK_PRIOR|PgPréc|Page précédente"
  "VK_NEXT|PgSuiv|Page suivante"
  "VK_END|Fin|Fin"
  "VK_HOME|Début|Début"
  "VK_LEFT|←|Gauche"
  "VK_UP|↑|Haut"
  "VK_RIGHT|→|Droite"
  "VK_DOWN|↓|Bas"
  "VK_SNAPSHOT|Impr|Impression écran"
  "VK_INSERT|Inser|Insertion"
  "VK_DELETE|Suppr|Suppression"
  "VK_HELP|Aide|Aide"
  "VK_LWIN|Super|Super"
  "VK_RWIN|Super|Super"
  "VK_APPS|Menu|Menu"
  "VK_OEM_NUMBER|VerrNum|Verrouillage numérique"
  "VK_OEM_SCROLL|Défil|Arrêt défilement"
  "VK_MULTIPLY|*|Fois"
  "VK_ADD|+|Plus"
  "VK_SEPARATOR|,|Virgule"
  "VK_SUBTRACT|-|Moins"
  "VK_DECIMA|.|Point"
  "VK_DIVIDE|/|Divisé par"
)

# The French keyboard, with ";" and ":" for the keys of a US keyboard that it has not. Its
# digit keys give the digit with Shift only; unshifted they show the digit all the same (with
# the ladybugs), since the key carries it. Two of its keys share a section with another (the ";"
# key and the "," key are both VK_OEM_COMMA; "?" and "§" both SHIFT_SLASH): the section shows the
# first.
layout=(
  "VK_OEM_3|²|Carré"
  "VK_OEM_MINUS|)|Parenthèse"
  "VK_OEM_PLUS|=|Égal"
  "VK_OEM_4|^|Accent circonflexe"
  "VK_OEM_6|\$|Dollar"
  "VK_OEM_1|;|Point-virgule"
  "VK_OEM_7|Ù|Ù"
  "VK_OEM_5|*|Étoile"
  "VK_OEM_COMMA|,|Virgule"
  "VK_OEM_PERIOD|:|Deux points"
  "VK_OEM_2|!|Point d'exclamation"
  "VK_OEM_BSLASH|<|Plus petit que"
  "SHIFT_1|1|Un"
  "SHIFT_2|2|Deux"
  "SHIFT_3|3|Trois"
  "SHIFT_4|4|Quatre"
  "SHIFT_5|5|Cinq"
  "SHIFT_6|6|Six"
  "SHIFT_7|7|Sept"
  "SHIFT_8|8|Huit"
  "SHIFT_9|9|Neuf"
  "SHIFT_0|0|Zéro"
  "SHIFT_MINUS|°|Degré"
  "SHIFT_EQUAL|+|Plus"
  "SHIFT_LBRACE|¨|Tréma"
  "SHIFT_RBRACE|£|Livre"
  "SHIFT_SEMICOLON|:|Deux points"
  "SHIFT_SINGLEQUOTE|%|Pour cent"
  "SHIFT_BACKSLASH|µ|µ"
  "SHIFT_COMMA|.|Point"
  "SHIFT_POINT|/|Barre oblique"
  "SHIFT_SLASH|?|Point d'interrogation"
)
