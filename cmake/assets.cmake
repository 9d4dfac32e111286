# Makes <build>/assets, which the programs find beside their own folder. docs/assets.md describes the sources.
set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)
set(asset_tools ${PROJECT_SOURCE_DIR}/tools/assets)

# Everything that a running game needs.
add_custom_target(assets ALL)

# generate_assets(<target> OUTPUT <paths below the built assets>... COMMAND <program> <arguments>... [DEPENDS ...])
# Runs a build-time tool, again whenever it or a dependency changes.
function(generate_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUT;COMMAND;DEPENDS")
  list(TRANSFORM arg_OUTPUT PREPEND ${built_assets}/)
  list(GET arg_COMMAND 0 program)
  add_custom_command(OUTPUT ${arg_OUTPUT} COMMAND ${arg_COMMAND} DEPENDS ${program} ${arg_DEPENDS}
                     COMMENT "Generating ${target}" VERBATIM)
  add_custom_target(${target} DEPENDS ${arg_OUTPUT})
  add_dependencies(assets ${target})
endfunction()

function(find_assets variable pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/${pattern})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Links are relative, so that the tree can be moved together with its build folder.
function(link_asset path)
  get_filename_component(folder ${built_assets}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(RELATIVE_PATH target ${folder} ${asset_sources}/${path})
  file(CREATE_LINK ${target} ${built_assets}/${path} SYMBOLIC)
endfunction()

foreach(folder layouts materials styles text)
  link_asset(${folder})
endforeach()

# The read-only data folder is a real one, because the build adds files to it.
find_assets(packaged_files packaged/*)
foreach(file ${packaged_files})
  link_asset(${file})
endforeach()

set(made_files)

find_assets(pictures art/*.svg)
list(FILTER pictures EXCLUDE REGEX "/_[^/]*$")
foreach(picture ${pictures})
  string(REGEX REPLACE "svg$" "png" made ${picture})
  # The digest keeps apart names that differ only in letters that an identifier cannot hold.
  string(MAKE_C_IDENTIFIER ${picture} depfile)
  string(MD5 digest ${picture})
  string(SUBSTRING ${digest} 0 8 digest)
  set(depfile ${PROJECT_BINARY_DIR}/CMakeFiles/${depfile}_${digest}.d)
  add_custom_command(OUTPUT ${built_assets}/${made}
                     COMMAND ${asset_tools}/make-art ${asset_sources}/${picture} ${built_assets}/${made} ${depfile}
                     DEPENDS ${asset_tools}/make-art ${asset_sources}/${picture} DEPFILE ${depfile} VERBATIM)
  list(APPEND made_files ${made})
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${asset_sources}/art/icons.txt)
file(STRINGS ${asset_sources}/art/icons.txt icons REGEX "^[^#]")
list(TRANSFORM icons STRIP)
list(REMOVE_DUPLICATES icons)
foreach(icon ${icons})
  set(made art/Icons/${icon}.png)
  add_custom_command(OUTPUT ${built_assets}/${made} COMMAND ${asset_tools}/make-icon ${icon} ${built_assets}/${made}
                     DEPENDS ${asset_tools}/make-icon VERBATIM)
  list(APPEND made_files ${made})
endforeach()

find_assets(recipes sounds/*.sox)
foreach(recipe ${recipes})
  string(REGEX REPLACE "sox$" "wav" made ${recipe})
  add_custom_command(OUTPUT ${built_assets}/${made}
                     COMMAND ${asset_tools}/make-sound ${asset_sources}/${recipe} ${built_assets}/${made}
                     DEPENDS ${asset_tools}/make-sound ${asset_sources}/${recipe} VERBATIM)
  list(APPEND made_files ${made})
endforeach()

# What has lost its source goes, or a reference to it would work here and nowhere else.
foreach(path ${DEVAVA_ASSET_FILES})
  if(NOT path IN_LIST made_files AND NOT path IN_LIST packaged_files)
    file(REMOVE ${built_assets}/${path})
  endif()
endforeach()
set(DEVAVA_ASSET_FILES ${made_files} ${packaged_files} CACHE INTERNAL "The assets of the last configuration")

list(TRANSFORM made_files PREPEND ${built_assets}/)
add_custom_target(art_and_sounds DEPENDS ${made_files})
add_dependencies(assets art_and_sounds)
