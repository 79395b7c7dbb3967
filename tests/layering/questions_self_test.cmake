cmake_minimum_required(VERSION 3.25)
# The questions checker's own test: cmake -DCHECKER=<check_questions.cmake> -DWORK=<folder> -P
# questions_self_test.cmake. A small tree that names each of the three classes once outside the sink's
# file, beside the sink's file naming them all, and a name that only begins alike.
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
function(put path)
  list(JOIN ARGN "\n" text)
  file(WRITE ${tree}/${path} "${text}\n")
endfunction()
put(controls/sink.cpp "#include <QMessageBox>" "#include <QFileDialog>" "#include <QInputDialog>")
put(editors/ui/box.cpp "#include <QDialog>" "    QMessageBox::warning(this, title, text);")
put(reports/ui/file.h "#include <QFileDialog>")
put(app/ask.cpp "    const QString text = QInputDialog::getText(parent, caption, label);")
put(app/fine.cpp "#include <QDialogButtonBox>" "// asks through the sink: TMessageSink::ChooseOpenFile")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${tree} -DSHOWN_AT=controls/sink.cpp -P ${CHECKER}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
set(expected "src/editors/ui/box.cpp: QMessageBox::warning" "src/reports/ui/file.h: #include <QFileDialog>"
  "src/app/ask.cpp: const QString text = QInputDialog::getText")
set(allowed "src/controls/sink.cpp:" "src/app/fine.cpp")
include(${CMAKE_CURRENT_LIST_DIR}/expect_reports.cmake)
bkw_expect_reports("The questions checker" "a tree that shows questions outside the sink" "${result}" "${output}"
                   "${expected}" "${allowed}")
message(STATUS "The questions checker reports each question shown outside the sink and nothing else")
