# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry's translated texts come from the program's own translation table, so they are
# translated once, in one place. Sets TILLORY_DESKTOP_TEXTS to the entry's lines.

set(desktop_languages es it fr de)

# The cells (es it fr de) of the row whose key is `key`.
function(tillory_translation_row key out)
  file(STRINGS "${TILLORY_TRANSLATIONS}" rows ENCODING UTF-8)
  foreach(row IN LISTS rows)
    string(FIND "${row}" "${key}\t" at)
    if(at EQUAL 0)
      string(LENGTH "${key}\t" skip)
      string(SUBSTRING "${row}" ${skip} -1 cells)
      string(REPLACE ";" "\\;" cells "${cells}")
      string(REPLACE "\t" ";" cells "${cells}")
      set(${out} "${cells}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "The translation table has no row \"${key}\"")
endfunction()

set(TILLORY_DESKTOP_TEXTS "")
foreach(entry IN ITEMS "GenericName|Farm Records" "Comment|Keep the records of a small farm or homestead")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 field)
  list(GET parts 1 key)
  tillory_translation_row("${key}" cells)
  string(APPEND TILLORY_DESKTOP_TEXTS "${field}=${key}\n")
  foreach(language cell IN ZIP_LISTS desktop_languages cells)
    string(APPEND TILLORY_DESKTOP_TEXTS "${field}[${language}]=${cell}\n")
  endforeach()
endforeach()
