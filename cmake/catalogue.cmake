# The packaged catalogue: its pictures, both seed databases and the tutorial's picture. See docs/pictures.md.
find_sources(catalogue_tool_sources tools/catalogue)
add_program(devava-catalogue ${catalogue_tool_sources})

# This runs after every relink, but only cuts a picture whose source or crop has changed.
file(GLOB catalogue_manifest CONFIGURE_DEPENDS ${asset_sources}/catalogue/*)
generate_assets(catalogue
                OUTPUT packaged/InitData_p.db packaged/InitData_t.db
                COMMAND devava-catalogue make --manifest ${asset_sources}/catalogue --assets ${built_assets}
                        --cache ${PROJECT_BINARY_DIR}/picture-cache
                DEPENDS ${catalogue_manifest})
