cmake_minimum_required(VERSION 3.25)
# The layering checker's own test: cmake -DCHECKER=<check_layering.cmake> -DQT_ROOT=<Qt's include
# folder> -DWORK=<folder> -P self_test.cmake. Builds a small tree with one violation of each rule, in
# files no target lists, beside what each rule allows, runs the checker on it and expects exactly the
# violations back.
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
function(put path)
  list(JOIN ARGN "\n" text)
  file(WRITE ${tree}/src/${path} "${text}\n")
endfunction()

# What each rule allows.
put(base/value.h "#include <QString>" "#include <vector>" "#include <cmath>")
put(platform/store.cpp "#include \"platform/store.h\"" "#include \"base/value.h\"" "#include <sqlite3.h>")
put(platform/store.h "#pragma once")
put(model/tournament.h "#include \"base/value.h\"")
put(drawmaking/maker.h "#include \"model/tournament.h\"")
put(planning/plan.h "#include \"drawmaking/maker.h\"")
put(database/table.h "#include \"platform/store.h\"" "#include \"model/tournament.h\"")
put(views/view.h "#include <QColor>" "#include \"model/tournament.h\"")
put(planning/ui/window.h "#include <QWidget>" "#include \"planning/plan.h\"" "#include \"views/view.h\"")
put(online/service.h "#include \"base/value.h\"")
put(online/net/transport.h "#include \"online/service.h\"")
put(online/net/transport.cpp "#include \"online/net/transport.h\"" "#include <QTcpSocket>" "#include <curl/curl.h>")
# One violation of each rule.
put(model/painted.cpp "#include <QColor>")
put(views/fetch.cpp "#include <QNetworkReply>")
put(model/ahead.cpp "#include \"planning/plan.h\"")
put(platform/up.cpp "#include \"model/tournament.h\"")
put(database/sideways.cpp "#include \"planning/plan.h\"")
put(planning/ui/stored.cpp "#include \"database/table.h\"")
put(database/sync.cpp "#include <unistd.h>")
put(online/fetch.cpp "#include <QTcpSocket>")
put(online/send.cpp "#include \"online/net/transport.h\"")
put(views/sent.cpp "#include \"online/net/transport.h\"")
put(stray/lost.h "#pragma once")

set(manifest "")
# target|kind|what it links, through the public links too|what it links itself
foreach(spec
    "base|foundation|Qt6::Core|Qt6::Core"
    "platform|foundation|base;Qt6::Core|base;Qt6::Core"
    "model|engine|base;Qt6::Core|base"
    "drawmaking|engine|model;base;Qt6::Core|model"
    "planning|engine|drawmaking;model;base;Qt6::Core|drawmaking;model"
    "database|engine|model;platform;planning;base;Qt6::Core|model;platform;planning"
    "views|gui|model;drawmaking;base;Qt6::Core;Qt6::Gui|model;drawmaking;Qt6::Gui"
    "planning_ui|window|planning;views;drawmaking;model;base;Qt6::Core;Qt6::Gui;Qt6::Widgets|planning;views;Qt6::Widgets"
    "online|engine|base;Qt6::Core|base"
    "online_net|network|online;base;Qt6::Core;Qt6::Network|online;Qt6::Network")
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)$" parsed "${spec}")
  set(target ${CMAKE_MATCH_1})
  set(kind ${CMAKE_MATCH_2})
  set(links "${CMAKE_MATCH_3}")
  set(direct "${CMAKE_MATCH_4}")
  string(REPLACE "_ui" "/ui" folder ${target})
  string(REPLACE "_net" "/net" folder ${folder})
  file(MAKE_DIRECTORY ${tree}/src/${folder} ${tree}/include/${target})
  if(NOT target MATCHES "_(ui|net)$")
    file(CREATE_LINK ${tree}/src/${folder} ${tree}/include/${target}/${target} SYMBOLIC)
  endif()
  string(APPEND manifest
    "list(APPEND BKW_TARGETS ${target})\n"
    "set(BKW_${target}_KIND ${kind})\n"
    "set(BKW_${target}_DIR \"${tree}/src/${folder}\")\n"
    "set(BKW_${target}_FILES \"\")\n"
    "set(BKW_${target}_LINKS \"${links}\")\n"
    "set(BKW_${target}_DIRECT \"${direct}\")\n")
endforeach()
string(APPEND manifest
  "set(BKW_SOURCE_ROOT \"${tree}/src\")\n"
  "set(BKW_INCLUDE_ROOTS \"${tree}/include\")\n"
  "set(BKW_QT_ROOT \"${QT_ROOT}\")\n"
  "set(BKW_ENGINE_FORBIDDEN_QT QtGui QtWidgets QtNetwork)\n"
  "set(BKW_NETWORK_FORBIDDEN_QT QtGui QtWidgets)\n"
  "set(BKW_GUI_FORBIDDEN_QT QtWidgets)\n"
  "set(BKW_EDGES \"planning>drawmaking\")\n"
  "set(BKW_SHARED_foundation \"base;platform\")\n"
  "set(BKW_SHARED_engine model)\n"
  "set(BKW_OUTSIDE_platform sqlite3.h)\n"
  "set(BKW_OUTSIDE_online_net curl/)\n")
file(WRITE ${WORK}/manifest.cmake "${manifest}")

execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${WORK}/manifest.cmake -P ${CHECKER}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
set(expected
  "src/model/painted.cpp: <QColor> is QtGui, which the engine model may not use"
  "src/views/fetch.cpp: <QNetworkReply> is QtNetwork, which views does not link"
  "src/model/ahead.cpp: \"planning/plan.h\" belongs to planning, which model does not link"
  "src/model/ahead.cpp: \"planning/plan.h\": model -> planning within the engine layer is not written down"
  "src/platform/up.cpp: \"model/tournament.h\": model (engine) is above platform (foundation)"
  "database links planning: database -> planning within the engine layer is not written down"
  "src/planning/ui/stored.cpp: \"database/table.h\": the database's, which the window target planning_ui may not reach"
  "src/database/sync.cpp: <unistd.h> is an outside header, which database may not include"
  "views links drawmaking, whose headers none of its files includes"
  "src/stray/lost.h: in no target's folder"
  "src/online/fetch.cpp: <QTcpSocket> is QtNetwork, which the engine online may not use"
  "src/online/send.cpp: \"online/net/transport.h\": online_net (network) is above online (engine)"
  "src/views/sent.cpp: \"online/net/transport.h\": online_net (network) stands beside views (gui)")
set(allowed "sqlite3.h" "planning -> drawmaking" "QWidget" "views/view.h" "base/value.h" "<cmath>"
  "online/service.h" "curl/curl.h" "src/online/net/")
# Each expected fault in the output, and none of what the rules allow.
include(${CMAKE_CURRENT_LIST_DIR}/expect_reports.cmake)
bkw_expect_reports("The layering checker" "a tree that breaks every rule" "${result}" "${output}" "${expected}" "${allowed}")
message(STATUS "The layering checker reports each planted violation and nothing else")
