# The browser build (emcmake cmake, from scripts/web): the same libraries as on desktop,
# compiled to WebAssembly with emscripten. Debian's header-only libraries come from the host's
# /usr/include one folder at a time (the whole of it would bring glibc's headers), Bullet from
# its own emscripten build (GAME_WEB_BULLET, made by scripts/web), OpenAL and WebGL 2 from
# emscripten itself. web/include holds what this emscripten's libc++ lacks.
set(GAME_WEB_BULLET "" CACHE PATH "Install folder of Bullet built with emscripten")
if(NOT EXISTS "${GAME_WEB_BULLET}/include/bullet/btBulletDynamicsCommon.h")
  message(FATAL_ERROR "GAME_WEB_BULLET (${GAME_WEB_BULLET}) holds no Bullet build: run scripts/web")
endif()

add_compile_options(-isystem "${CMAKE_SOURCE_DIR}/web/include" -fexceptions -mtail-call
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

set(host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_include}")
foreach(dir glm nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${host_include}/${dir}" SYMBOLIC)
endforeach()

add_library(web_host_headers INTERFACE)
target_include_directories(web_host_headers SYSTEM INTERFACE "${host_include}")
add_library(glm::glm ALIAS web_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_host_headers)

add_library(web_openal INTERFACE)
target_link_options(web_openal INTERFACE -lopenal)
add_library(OpenAL::OpenAL ALIAS web_openal)

set(BULLET_INCLUDE_DIRS "${GAME_WEB_BULLET}/include/bullet")
set(BULLET_LIBRARIES "${GAME_WEB_BULLET}/lib/libBulletDynamics.a" "${GAME_WEB_BULLET}/lib/libBulletCollision.a"
                     "${GAME_WEB_BULLET}/lib/libLinearMath.a")

# The page and the files served beside the game.
set(GAME_WEB_PAGE_DIR "${CMAKE_SOURCE_DIR}/web/page")
# In the browser the content is preloaded at /content of emscripten's file system.
set(GAME_CONTENT_DIR "/content")
