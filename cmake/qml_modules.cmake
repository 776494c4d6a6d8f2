find_package(Qt6 6.4 REQUIRED COMPONENTS DBus Multimedia Network Quick Svg)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Qt's headers take longer to read than most of our files take to compile, so all Qt targets share one precompiled set.
function(kivo_use_qt target)
  target_link_libraries(${target} PUBLIC foundation Qt6::Quick)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_options(${target} PRIVATE $<$<NOT:$<BOOL:${KIVO_SANITIZE}>>:-O1> -fpch-preprocess)
  if(NOT TARGET qt_headers)
    file(CONFIGURE OUTPUT qt_headers.cpp CONTENT "")
    add_library(qt_headers OBJECT ${CMAKE_CURRENT_BINARY_DIR}/qt_headers.cpp)
    kivo_use_qt(qt_headers)
    target_precompile_headers(qt_headers PRIVATE <QAbstractListModel> <QQmlEngine> <QQuickItem> <algorithm> <chrono>
                              <coroutine> <fmt/format.h> <functional> <map> <memory> <optional> <variant>)
  endif()
  if(NOT target STREQUAL qt_headers)
    target_precompile_headers(${target} REUSE_FROM qt_headers)
  endif()
endfunction()

# kivo_add_module(<target> <name> DEPENDS <name>... FOLDERS <folder>... [ONLY <regex>] [EXCEPT <regex>])
# Builds the C++ and the layouts below the folders as the QML module Kivo.<name>.
function(kivo_add_module target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS")
  kivo_glob(sources ${arg_UNPARSED_ARGUMENTS})
  kivo_glob(layouts ${arg_UNPARSED_ARGUMENTS} ENDINGS qml)
  foreach(layout IN LISTS layouts)
    cmake_path(GET layout FILENAME alias)
    set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${alias})
  endforeach()

  add_library(${target} STATIC)
  kivo_use_qt(${target})
  # The layouts hold no logic, so compiling their bindings to C++ would cost minutes and gain nothing.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  if(KIVO_SANITIZE)
    set(compile_when_loaded NO_CACHEGEN)
  endif()
  list(TRANSFORM arg_DEPENDS PREPEND Kivo.)
  qt_add_qml_module(${target} URI Kivo.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN ${compile_when_loaded}
                    SOURCES ${sources} QML_FILES ${layouts} DEPENDENCIES QtQuick ${arg_DEPENDS})

  # By itself, moc does not run again when the glob finds a new header and no older one has changed.
  if(NOT sources STREQUAL "${${target}_known_sources}")
    set(${target}_known_sources "${sources}" CACHE INTERNAL "")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()

  # The generated type registration includes each header by its bare name.
  list(FILTER sources INCLUDE REGEX "\\.h$")
  list(TRANSFORM sources REPLACE "/[^/]*$" "")
  list(REMOVE_DUPLICATES sources)
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  string(TOLOWER ${target}_qmltyperegistrations.cpp registration)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registration} PROPERTIES INCLUDE_DIRECTORIES "${sources}")
endfunction()
