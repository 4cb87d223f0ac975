# The installed game and its Debian package (`cpack -G DEB` in the build folder).
#
# Installed under a prefix (/usr in the package): the programs in games/, their data in
# share/lanyu/ (the programs find it from their own folder), the menu entry, the icons and
# the metainfo under the game's application id, the manual pages, and the copyright and
# changelog a Debian package carries, with the two help documents beside them.

set(lanyu_packaging ${CMAKE_CURRENT_LIST_DIR})
set(lanyu_generated ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${lanyu_generated})

# Who answers for the package. The project has no mail domain of its own yet: the
# reserved .invalid domain says so rather than borrowing somebody else's.
set(LANYU_MAINTAINER "Lanyu team <maintainers@lanyu.invalid>")

# The releases, newest first, from the changelog: its latest entry must be this version,
# so a release is made by raising the version above and writing the entry.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lanyu_packaging}/changelog)
file(STRINGS ${lanyu_packaging}/changelog lanyu_changelog ENCODING UTF-8)
set(lanyu_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(LANYU_RELEASES "")
set(lanyu_release_version "")
set(LANYU_RELEASE_DATE "")
foreach(line IN LISTS lanyu_changelog)
  if(line MATCHES "^lanyu \\(([^)]+)\\)")
    set(lanyu_release_version ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    list(FIND lanyu_months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${month}" digits)
    if(digits EQUAL 1)
      set(month 0${month})
    endif()
    set(day ${CMAKE_MATCH_1})
    string(LENGTH "${day}" digits)
    if(digits EQUAL 1)
      set(day 0${day})
    endif()
    if(LANYU_RELEASE_DATE STREQUAL "")
      set(LANYU_RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${day})
      if(NOT lanyu_release_version STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "packaging/changelog begins with release ${lanyu_release_version}, "
          "the project is version ${PROJECT_VERSION}: write the new release's entry")
      endif()
    endif()
    string(APPEND LANYU_RELEASES
      "    <release version=\"${lanyu_release_version}\" date=\"${CMAKE_MATCH_3}-${month}-${day}\"/>\n")
  endif()
endforeach()
if(LANYU_RELEASES STREQUAL "")
  message(FATAL_ERROR "packaging/changelog holds no release")
endif()

# Files packed with gzip as Debian wants them: best compression, no time stamp.
set(lanyu_packed "")
function(lanyu_gzip source target)
  add_custom_command(OUTPUT ${target}
    COMMAND gzip -9n -c ${source} > ${target}
    DEPENDS ${source})
  set(lanyu_packed ${lanyu_packed} ${target} PARENT_SCOPE)
endfunction()

# The programs, each with its manual page. A game's programs go to games/, as the
# distribution's policy for games asks (/usr/games is on a player's PATH there).
set(LANYU_INSTALL_BINDIR games CACHE STRING "Where the programs go under the prefix")
set(LANYU_PROVIDED_BINARIES "")
foreach(program IN LISTS LANYU_PLAYER_PROGRAMS)
  if(NOT TARGET ${program})
    continue() # not built in this configuration
  endif()
  if(NOT EXISTS ${lanyu_packaging}/${program}.6.in)
    message(FATAL_ERROR "${program} is installed, but has no manual page packaging/${program}.6.in")
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${LANYU_INSTALL_BINDIR})
  configure_file(${lanyu_packaging}/${program}.6.in ${lanyu_generated}/${program}.6 @ONLY)
  lanyu_gzip(${lanyu_generated}/${program}.6 ${lanyu_generated}/${program}.6.gz)
  install(FILES ${lanyu_generated}/${program}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  string(APPEND LANYU_PROVIDED_BINARIES "    <binary>${program}</binary>\n")
endforeach()

# The game's data, where the programs look for it.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/sounds ${CMAKE_SOURCE_DIR}/data/music
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lanyu)
install(FILES ${CMAKE_SOURCE_DIR}/data/readme.txt ${CMAKE_SOURCE_DIR}/data/instruction.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lanyu)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/lanyu.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/lanyu/icons)

# The desktop's side: every icon size, the menu entry and the metainfo, named by the id.
file(GLOB lanyu_icon_sizes RELATIVE ${CMAKE_SOURCE_DIR}/data/icons/hicolor
  ${CMAKE_SOURCE_DIR}/data/icons/hicolor/*)
foreach(size IN LISTS lanyu_icon_sizes)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/hicolor/${size}/apps/lanyu.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps RENAME ${LANYU_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/lanyu.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${LANYU_APP_ID}.svg)
configure_file(${lanyu_packaging}/lanyu.desktop.in ${lanyu_generated}/${LANYU_APP_ID}.desktop @ONLY)
install(FILES ${lanyu_generated}/${LANYU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${lanyu_packaging}/lanyu.metainfo.xml.in
  ${lanyu_generated}/${LANYU_APP_ID}.metainfo.xml @ONLY)
install(FILES ${lanyu_generated}/${LANYU_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The system's documentation folder: copyright, changelog, and the help documents as
# links to the ones the game reads (the documentation folder may be left out of a system).
lanyu_gzip(${lanyu_packaging}/changelog ${lanyu_generated}/changelog.gz)
install(FILES ${lanyu_packaging}/copyright ${lanyu_generated}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lanyu)
foreach(document readme.txt instruction.txt)
  file(CREATE_LINK ../../lanyu/${document} ${lanyu_generated}/${document} SYMBOLIC)
  install(FILES ${lanyu_generated}/${document} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lanyu)
endforeach()
add_custom_target(lanyu_packed_files ALL DEPENDS ${lanyu_packed})

# The Debian package. Depends: what dpkg-shlibdeps finds the programs linked to, and what
# Qt loads at run time where it cannot see: the window system's platform plug-ins, the
# Chinese of Qt's stock dialogs, and the font the game names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanyu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lanyu team")
set(CPACK_PACKAGE_CONTACT ${LANYU_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0) # xz on every core
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LANYU_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk")
# A screen reader and the accessibility bus it listens on; Wayland without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "orca, at-spi2-core, qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese role-playing game told entirely in text")
# The summary above is the synopsis; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lanyu (岚域) is a single-player role-playing game in Chinese whose world is
told only in words. The hero walks a town, towers and mountains square by
square by typing letters, reads the story page by page, and fights
turn-based battles paced by the keyboard, through three chapters with
companions, riddles, shops and a sound for every action.

The whole game is played from the keyboard and every step, blow and page is
spoken by a screen reader. All of its text is in Chinese.

lanyu-tty plays the same game in a terminal, locally or over SSH, as a
transcript for a console screen reader or a braille display; lanyu-script
replays a written script of play and records what the game did, for
reporting a bug.")
include(CPack)
