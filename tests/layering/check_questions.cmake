cmake_minimum_required(VERSION 3.25)
# Run by the test user_questions: cmake -DSOURCE_ROOT=<src> -DSHOWN_AT=<files, relative to it> -P
# check_questions.cmake. Every message box, file or folder chooser and input box of the program is
# shown by the message sink's widget side; no other source or header file under the source root names
# QMessageBox, QFileDialog or QInputDialog. Reports each file that does, with its lines.
file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
list(SORT files)
set(faults)
foreach(file ${files})
  if(file IN_LIST SHOWN_AT)
    continue()
  endif()
  file(STRINGS ${SOURCE_ROOT}/${file} lines REGEX "Q(MessageBox|FileDialog|InputDialog)")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND faults "src/${file}: ${line}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  list(JOIN SHOWN_AT ", " shown)
  message(FATAL_ERROR "A window's question is shown outside the message sink (${shown}); ask it "
                      "through the window's TMessageSink:\n  ${text}")
endif()
