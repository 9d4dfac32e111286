set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(built_assets ${PROJECT_BINARY_DIR}/assets)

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

file(GLOB_RECURSE packaged_files CONFIGURE_DEPENDS RELATIVE ${asset_sources} ${asset_sources}/packaged/*)
foreach(file ${packaged_files})
  link_asset(${file})
endforeach()
