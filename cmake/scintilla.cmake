# Static libraries over the pristine Scintilla and Lexilla sources that
# scripts/fetch-component extracts into third_party/scite.
set(SCITE_DIR ${CMAKE_SOURCE_DIR}/third_party/scite)
set(SCINTILLA_DIR ${SCITE_DIR}/scintilla)
set(LEXILLA_DIR ${SCITE_DIR}/lexilla)
set(SCINTILLA_PINNED 533)

if(NOT EXISTS ${SCINTILLA_DIR}/version.txt)
    message(FATAL_ERROR "Scintilla sources are missing in ${SCITE_DIR}: run scripts/setup first.")
endif()
file(READ ${SCINTILLA_DIR}/version.txt _sci_version)
string(STRIP "${_sci_version}" _sci_version)
if(NOT _sci_version STREQUAL SCINTILLA_PINNED)
    message(FATAL_ERROR "third_party/scite holds Scintilla ${_sci_version}, the component is pinned "
        "to ${SCINTILLA_PINNED}. Delete third_party/scite and run scripts/setup, or port component/ "
        "to the new version (its document watcher is a private interface of Scintilla).")
endif()

set(_sci_src AutoComplete CallTip CaseConvert CaseFolder CellBuffer ChangeHistory
    CharacterCategoryMap CharacterType CharClassify ContractionState DBCS Decoration
    Document EditModel Editor EditView Geometry Indicator KeyMap LineMarker MarginView
    PerLine PositionCache RESearch RunStyles Selection Style UniConversion UniqueString
    ViewStyle XPM ScintillaBase)
list(TRANSFORM _sci_src PREPEND ${SCINTILLA_DIR}/src/)
list(TRANSFORM _sci_src APPEND .cxx)
add_library(scintilla_core STATIC ${_sci_src}
    ${SCINTILLA_DIR}/win32/HanjaDic.cxx
    ${SCINTILLA_DIR}/win32/PlatWin.cxx
    ${SCINTILLA_DIR}/win32/ScintillaWin.cxx)
target_include_directories(scintilla_core PUBLIC ${SCINTILLA_DIR}/include ${SCINTILLA_DIR}/src)
target_compile_definitions(scintilla_core PRIVATE NDEBUG _CRT_SECURE_NO_DEPRECATE)
# Third-party code: build it as upstream does, without our warning set.
target_compile_options(scintilla_core PRIVATE -w -O2)
target_link_libraries(scintilla_core PUBLIC gdi32 user32 imm32 ole32 uuid oleaut32 msimg32)

file(GLOB _lexlib_src ${LEXILLA_DIR}/lexlib/*.cxx)
add_library(lexilla_core STATIC ${_lexlib_src}
    ${LEXILLA_DIR}/lexers/LexVB.cxx
    ${LEXILLA_DIR}/lexers/LexCPP.cxx)
target_include_directories(lexilla_core PUBLIC ${LEXILLA_DIR}/include ${LEXILLA_DIR}/lexlib
    ${SCINTILLA_DIR}/include)
target_compile_definitions(lexilla_core PRIVATE NDEBUG)
target_compile_options(lexilla_core PRIVATE -w -O2)
