# folha_deliverable(<Name> SOURCES <file>... [USES <library>...])
#
# Makes plugins/<Name>.so: the frame, the given sources and the given static libraries of plug-in code.
# One source names the report class in a Startup object. The version script leaves only Imprimir and
# ClassDll exported, which gives each library its own FClassDll and lets dlclose finalise it.
function(folha_deliverable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  set(exports ${PROJECT_SOURCE_DIR}/plugins/frame/exports.map)
  add_library(${name} MODULE ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE folha_frame ${arg_USES} folha_plugin_common folha_platform)
  target_link_options(${name} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" LINK_DEPENDS ${exports}
                                           LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
endfunction()
