# The package's copyright file in Debian's machine-readable format, written
# from the repository's LICENSE so the two never differ: the licence text
# follows its short name, every line indented by one blank and empty lines
# written as " .".
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE license_lines)
set(license_body "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND license_body " .\n")
  else()
    string(APPEND license_body " ${line}\n")
  endif()
endforeach()
list(GET license_lines 2 license_copyright)
string(REGEX REPLACE "^Copyright \\(c\\) " "" license_copyright "${license_copyright}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zirpen

Files: *
Copyright: ${license_copyright}
License: Expat
${license_body}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
