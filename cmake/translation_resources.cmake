# SPDX-FileCopyrightText: 2026 The Tarvo authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's translations built into another target's resources, as
# :/i18n/tarvo_<language>.qm, where the program has them.
function(tarvo_add_translation_resources target)
  qt_add_lrelease(${target} TS_FILES ${TARVO_TS_FILES} NO_GLOBAL_TARGET
    QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -nounfinished -removeidentical)
  qt_add_resources(${target} translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
endfunction()
