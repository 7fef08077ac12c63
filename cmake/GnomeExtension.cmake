# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Tapsy developers
#
# Puts GNOME Shell's extension.js together: the entry file of the Shell it is for, with the
# lock-down's own code (without its leading comment) where the entry says // @LOCKDOWN@.
#   cmake -DENTRY=entry.js -DCORE=lockdown.js -DOUTPUT=extension.js -P GnomeExtension.cmake
file(READ ${ENTRY} entry)
file(READ ${CORE} core)
string(REGEX REPLACE "^(//[^\n]*\n)+\n" "" core "${core}")
string(FIND "${entry}" "// @LOCKDOWN@\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${ENTRY} has no // @LOCKDOWN@ line")
endif()
string(REPLACE "// @LOCKDOWN@\n" "${core}" extension "${entry}")
file(WRITE ${OUTPUT}.new "${extension}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
