# `make install` (prefix /usr/local unless CMAKE_INSTALL_PREFIX says
# otherwise), `make uninstall` and the Debian package (`make deb`): the
# program, its desktop entry with the icon as SVG and in the hicolor sizes,
# the MIME types of its two file kinds (so that a double click opens a
# construction file), the AppStream metainfo, the man page, the copyright
# file and the changelog. The package is built by CPack from these same
# rules.
include(GNUInstallDirs)

set(Q3D_SYMBOLGROESSEN 16 24 32 48 64 128 256)
set(Q3D_APPSTREAM_ID io.github.quirlo3d.Quirlo3D)
set(Q3D_PAKETBETREUER "Quirlo3D <quirlo3d@users.noreply.github.com>" CACHE STRING
    "maintainer of the Debian package")

# The version stands in three places that a reader of each expects there;
# they must agree with the project's.
file(STRINGS paket/changelog q3d_changelog_kopf LIMIT_COUNT 1)
if(NOT q3d_changelog_kopf MATCHES "^quirlo3d \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "paket/changelog begins with \"${q3d_changelog_kopf}\", not version ${PROJECT_VERSION}")
endif()
file(READ desktop/${Q3D_APPSTREAM_ID}.metainfo.xml q3d_metainfo)
if(NOT q3d_metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "the metainfo's newest release is not version ${PROJECT_VERSION}")
endif()

# Debian wants the man page and the changelog compressed, without a time
# stamp in the gzip header and at the highest level; every install gets
# the same files.
set(q3d_paketdateien "${CMAKE_BINARY_DIR}/paket")
add_custom_command(OUTPUT ${q3d_paketdateien}/quirlo3d.1.gz ${q3d_paketdateien}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${q3d_paketdateien}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/docs/quirlo3d.1 ${q3d_paketdateien}/quirlo3d.1.gz
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/paket/changelog ${q3d_paketdateien}/changelog.gz
  DEPENDS docs/quirlo3d.1 paket/changelog VERBATIM)
add_custom_target(q3d_paketdateien ALL DEPENDS ${q3d_paketdateien}/quirlo3d.1.gz ${q3d_paketdateien}/changelog.gz)

# First of all: which folders the install is about to create, so that
# `make uninstall` removes those and no other.
install(CODE "set(Q3D_BAU \"${CMAKE_BINARY_DIR}\")\nset(Q3D_STRIP \"${CMAKE_STRIP}\")")
install(CODE [[
  cmake_policy(VERSION 3.25)  # IN_LIST, and what the project's CMakeLists assumes
  include("${Q3D_BAU}/q3d_desktop_caches.cmake")
  set(q3d_wurzel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  # A staged install (DESTDIR, or CPack's folder of its own) belongs to the
  # package that is made of it: no caches, nothing recorded.
  set(q3d_gestuft FALSE)
  if(NOT "$ENV{DESTDIR}" STREQUAL "" OR CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    set(q3d_gestuft TRUE)
  endif()
  set(q3d_neue_ordner "")
  foreach(o bin share/applications share/icons/hicolor/scalable/apps share/mime/packages share/metainfo
            share/man/man1 share/doc/quirlo3d share/lintian/overrides)
    set(pfad "${q3d_wurzel}/${o}")
    while(NOT EXISTS "${pfad}" AND NOT pfad STREQUAL "/")
      list(APPEND q3d_neue_ordner "${pfad}")
      get_filename_component(pfad "${pfad}" DIRECTORY)
    endwhile()
  endforeach()
  foreach(g 16 24 32 48 64 128 256)
    set(pfad "${q3d_wurzel}/share/icons/hicolor/${g}x${g}/apps")
    while(NOT EXISTS "${pfad}" AND NOT pfad STREQUAL "/")
      list(APPEND q3d_neue_ordner "${pfad}")
      get_filename_component(pfad "${pfad}" DIRECTORY)
    endwhile()
  endforeach()
  q3d_cache_dateien("${q3d_wurzel}/share" q3d_caches_vorher)
  q3d_cache_ordner("${q3d_wurzel}/share" q3d_cacheordner_vorher)
]])
configure_file(cmake/desktop_caches.cmake ${CMAKE_BINARY_DIR}/q3d_desktop_caches.cmake COPYONLY)

install(TARGETS quirlo3d RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, the package) also loses the
# compiler's notes, as Debian's own packaging strips them.
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP AND Q3D_STRIP)
    execute_process(COMMAND "${Q3D_STRIP}" --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/quirlo3d" COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])
install(FILES desktop/quirlo3d.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/quirlo3d.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(g ${Q3D_SYMBOLGROESSEN})
  install(FILES desktop/hicolor/${g}x${g}/apps/quirlo3d.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${g}x${g}/apps)
endforeach()
install(FILES desktop/quirlo3d-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quirlo3d.xml)
install(FILES desktop/${Q3D_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${q3d_paketdateien}/quirlo3d.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# lintian's overrides, each with its reason.
install(FILES paket/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quirlo3d)
# Debian looks for them under the package's name.
install(FILES paket/copyright ${q3d_paketdateien}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quirlo3d)

# Last: the desktop learns of the new types, the entry and the icons at
# once. A staged install (DESTDIR, CPack) leaves that to the package
# manager. The caches this install creates join install_manifest.txt; they,
# the files and the folders it made are recorded in installiert.txt, so
# that `make uninstall` can take away exactly what the install put there.
install(CODE [[
  if(NOT q3d_gestuft)
    q3d_caches_auffrischen("${q3d_wurzel}/share")
  endif()
  if(NOT q3d_gestuft)
    q3d_cache_dateien("${q3d_wurzel}/share" q3d_caches_nachher)
    q3d_cache_ordner("${q3d_wurzel}/share" q3d_cacheordner_nachher)
    set(q3d_erzeugt "")
    foreach(f ${q3d_caches_nachher})
      if(NOT f IN_LIST q3d_caches_vorher)
        list(APPEND q3d_erzeugt "${f}")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${f}")
      endif()
    endforeach()
    foreach(o ${q3d_cacheordner_nachher})
      if(NOT o IN_LIST q3d_cacheordner_vorher)
        list(APPEND q3d_neue_ordner "${o}")
      endif()
    endforeach()
    # A second install over the first finds the first one's caches and
    # folders there: what the first recorded stays recorded.
    # The list of its own, because CPack's staged install (`make deb`)
    # writes install_manifest.txt anew.
    set(liste "${Q3D_BAU}/installiert.txt")
    set(alt "")
    if(EXISTS "${liste}")
      file(STRINGS "${liste}" alt)
      list(POP_FRONT alt alte_wurzel)
      if(NOT alte_wurzel STREQUAL "wurzel ${q3d_wurzel}")
        set(alt "")  # an install elsewhere: uninstall goes by the newest, as the manifest does
      endif()
    endif()
    set(neu "")
    foreach(eintrag ${alt})
      string(REGEX REPLACE "^[a-z]+ " "" pfad "${eintrag}")
      if(EXISTS "${pfad}")
        list(APPEND neu "${eintrag}")
        if(eintrag MATCHES "^cache " AND NOT pfad IN_LIST CMAKE_INSTALL_MANIFEST_FILES)
          list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${pfad}")
        endif()
      endif()
    endforeach()
    foreach(f ${q3d_erzeugt})
      list(APPEND neu "cache ${f}")
    endforeach()
    foreach(f ${CMAKE_INSTALL_MANIFEST_FILES})
      if(NOT f IN_LIST q3d_erzeugt AND NOT "cache ${f}" IN_LIST neu)
        list(APPEND neu "datei ${f}")
      endif()
    endforeach()
    foreach(o ${q3d_neue_ordner})
      list(APPEND neu "ordner ${o}")
    endforeach()
    list(REMOVE_DUPLICATES neu)
    list(APPEND neu "aufgefrischt")
    list(REMOVE_DUPLICATES neu)
    list(PREPEND neu "wurzel ${q3d_wurzel}")
    list(JOIN neu "\n" text)
    file(WRITE "${liste}" "${text}\n")
  endif()
]])

# `make uninstall`: removes every file install_manifest.txt names, the
# caches and folders the install created, and refreshes the caches that
# other programs still need.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DBAU=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/tools/deinstallieren.cmake
  VERBATIM)

# The Debian package, from the install rules above (`make deb`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirlo3d)
set(CPACK_PACKAGE_VENDOR "Quirlo3D")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${Q3D_PAKETBETREUER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The German fonts of the pictures and the translations of Qt's own
# dialogs come with the program's look, not with the linker.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-image-formats-plugins")
# paket/beschreibung: the synopsis, then the long description.
file(STRINGS paket/beschreibung q3d_beschreibung)
list(POP_FRONT q3d_beschreibung CPACK_PACKAGE_DESCRIPTION_SUMMARY)
list(JOIN q3d_beschreibung "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_OUTPUT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackConfig.cmake")
include(CPack)

# The install and the package, checked with the ecosystem's own tools. The
# tests run with a PATH of nothing but what tools/install-deps installs and
# the base system, so that a tool missing from it fails here and not on the
# next minimal machine.
set(q3d_nur_pakete ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/paketpfad.py --)
add_test(NAME installation COMMAND ${q3d_nur_pakete} sh ${CMAKE_SOURCE_DIR}/tests/installation_test.sh
         ${CMAKE_BINARY_DIR})
add_test(NAME paket COMMAND ${q3d_nur_pakete} sh ${CMAKE_SOURCE_DIR}/tests/paket_test.sh ${CMAKE_BINARY_DIR}
         ${CMAKE_SOURCE_DIR})
set_tests_properties(paket PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
add_test(NAME appstream COMMAND ${q3d_nur_pakete} sh ${CMAKE_SOURCE_DIR}/tests/appstream_test.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(appstream PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME handbuchseite COMMAND ${q3d_nur_pakete} sh ${CMAKE_SOURCE_DIR}/tests/handbuchseite_test.sh
         ${CMAKE_SOURCE_DIR}/docs/quirlo3d.1 $<TARGET_FILE:quirlo3d>)
add_test(NAME symbole COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/symbole-erzeugen --check)
