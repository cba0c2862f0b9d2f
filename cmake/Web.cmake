# The browser build (emcmake cmake, see scripts/web): the libraries come from
# scripts/web-libs (Debian's sources built for WebAssembly), the header-only ones from the
# host's /usr/include by name only, so that none of the host's C library headers is seen.
set(VELKARN_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs" CACHE PATH "Where scripts/web-libs put the libraries")
foreach(lib bullet sqlite freetype)
  if(NOT EXISTS "${VELKARN_WEB_LIBS}/${lib}/lib")
    message(FATAL_ERROR "${VELKARN_WEB_LIBS}/${lib} is missing: run scripts/web-libs first")
  endif()
endforeach()

set(web_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir nlohmann CLI glm stb)
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web/include" "${web_headers}")
# The forwarding <coroutine> names the experimental types, which this compiler marks as going.
add_compile_options(-Wno-deprecated-experimental-coroutine -fwasm-exceptions)
add_link_options(-fwasm-exceptions)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${VELKARN_WEB_LIBS}/sqlite/lib/libsqlite3.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${VELKARN_WEB_LIBS}/sqlite/include")
add_library(Web::FreeType STATIC IMPORTED)
set_target_properties(Web::FreeType PROPERTIES IMPORTED_LOCATION "${VELKARN_WEB_LIBS}/freetype/lib/libfreetype.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${VELKARN_WEB_LIBS}/freetype/include/freetype2")
set(BULLET_INCLUDE_DIRS "${VELKARN_WEB_LIBS}/bullet/include")
set(BULLET_LIBRARIES)
foreach(lib BulletDynamics BulletCollision LinearMath)
  add_library(Web::${lib} STATIC IMPORTED)
  set_target_properties(Web::${lib} PROPERTIES IMPORTED_LOCATION "${VELKARN_WEB_LIBS}/bullet/lib/lib${lib}.a")
  list(APPEND BULLET_LIBRARIES Web::${lib})
endforeach()

# velkarn_web_page(TARGET): the game as a page (SHELL: keeps the repeated --preload-file
# words, which CMake would otherwise fold into one): TARGET.html (the shell in web/), .js,
# .wasm and .data (the assets, the level tracks and the font, at the paths the game reads).
function(velkarn_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  set(page "${PROJECT_SOURCE_DIR}/web")
  set(font "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
    "SHELL:--shell-file ${page}/shell.html" "SHELL:--pre-js ${page}/pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/velkarn/assets"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/velkarn/content"
    "SHELL:--preload-file ${font}@${font}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}/shell.html" "${page}/pre.js")
endfunction()
