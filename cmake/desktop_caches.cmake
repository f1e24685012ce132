# The desktop's three caches below a share folder: the MIME database, the
# MIME associations of the desktop entries and the hicolor icon cache.
# Included by the install step and by tools/deinstallieren.cmake, so that
# both refresh them the same way.

# The files the cache tools write below `share`, as they stand now.
function(q3d_cache_dateien share ergebnis)
  set(dateien "")
  if(IS_DIRECTORY "${share}/mime")
    file(GLOB_RECURSE mime LIST_DIRECTORIES false "${share}/mime/*")
    list(FILTER mime EXCLUDE REGEX "^${share}/mime/packages/")
    list(APPEND dateien ${mime})
  endif()
  foreach(f "${share}/applications/mimeinfo.cache" "${share}/icons/hicolor/icon-theme.cache")
    if(EXISTS "${f}")
      list(APPEND dateien "${f}")
    endif()
  endforeach()
  set(${ergebnis} "${dateien}" PARENT_SCOPE)
endfunction()

# The folders below `share/mime` (update-mime-database makes one per media
# type).
function(q3d_cache_ordner share ergebnis)
  set(ordner "")
  if(IS_DIRECTORY "${share}/mime")
    file(GLOB_RECURSE ordner LIST_DIRECTORIES true "${share}/mime/*")
    list(FILTER ordner EXCLUDE REGEX "^${share}/mime/packages(/|$)")
    set(nur "")
    foreach(o ${ordner})
      if(IS_DIRECTORY "${o}")
        list(APPEND nur "${o}")
      endif()
    endforeach()
    set(ordner "${nur}")
  endif()
  set(${ergebnis} "${ordner}" PARENT_SCOPE)
endfunction()

# Whether a cache still has anything to describe once Quirlo3D's files are
# gone: other MIME packages, other desktop entries, other icons.
function(q3d_cache_hat_quellen share art ergebnis)
  if(art STREQUAL "mime")
    file(GLOB q "${share}/mime/packages/*.xml")
  elseif(art STREQUAL "desktop")
    file(GLOB_RECURSE q "${share}/applications/*.desktop")
  else()
    file(GLOB_RECURSE q LIST_DIRECTORIES false "${share}/icons/hicolor/*")
    list(FILTER q EXCLUDE REGEX "/icon-theme\\.cache$")
  endif()
  if(q)
    set(${ergebnis} TRUE PARENT_SCOPE)
  else()
    set(${ergebnis} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Runs the tool of one cache (mime, desktop or symbole) where it is
# installed and its folder exists.
function(q3d_cache_auffrischen share art)
  if(art STREQUAL "mime")
    find_program(q3d_mime update-mime-database)
    if(q3d_mime AND IS_DIRECTORY "${share}/mime/packages")
      execute_process(COMMAND ${q3d_mime} "${share}/mime")
    endif()
  elseif(art STREQUAL "desktop")
    find_program(q3d_desktop update-desktop-database)
    if(q3d_desktop AND IS_DIRECTORY "${share}/applications")
      execute_process(COMMAND ${q3d_desktop} -q "${share}/applications")
    endif()
  else()
    find_program(q3d_symbole gtk-update-icon-cache)
    if(q3d_symbole AND IS_DIRECTORY "${share}/icons/hicolor")
      execute_process(COMMAND ${q3d_symbole} -q -t -f "${share}/icons/hicolor")
    endif()
  endif()
endfunction()

# Which cache a file the tools write belongs to.
function(q3d_cache_art share datei ergebnis)
  if(datei MATCHES "^${share}/mime/")
    set(${ergebnis} mime PARENT_SCOPE)
  elseif(datei MATCHES "/applications/mimeinfo\\.cache$")
    set(${ergebnis} desktop PARENT_SCOPE)
  else()
    set(${ergebnis} symbole PARENT_SCOPE)
  endif()
endfunction()

function(q3d_caches_auffrischen share)
  foreach(art mime desktop symbole)
    q3d_cache_auffrischen("${share}" ${art})
  endforeach()
endfunction()
