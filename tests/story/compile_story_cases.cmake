# cmake -DCOMPILER=<data/story/compile_story.cmake> -DWORK=<scratch folder> -P compile_story_cases.cmake
# Runs the story text compiler over small folders of text files: a file that breaks the form must
# stop it with the file and line at fault; a good file must come out as the exact C++ literal.

set(failed FALSE)

# A fresh folder for a case, a text file in it, and the compiler run over it.
function(case_file name file_name file_text)
  file(WRITE "${WORK}/${name}/${file_name}" "${file_text}")
endfunction()

function(compile_case name)
  set(dir "${WORK}/${name}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DIN_DIR=${dir} -DOUT=${dir}/out.cpp -P ${COMPILER}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  set(case_result "${result}" PARENT_SCOPE)
  set(case_errors "${errors}" PARENT_SCOPE)
  set(case_out "${dir}/out.cpp" PARENT_SCOPE)
endfunction()

# A case of one or two files that must stop the build with a message matching `expected`.
function(expect_stop name expected file_a text_a)
  file(REMOVE_RECURSE "${WORK}/${name}")
  case_file(${name} ${file_a} "${text_a}")
  if(ARGC GREATER 4)
    case_file(${name} ${ARGV4} "${ARGV5}")
  endif()
  compile_case(${name})
  if(case_result EQUAL 0)
    message(SEND_ERROR "${name}: compiled, but should have stopped with \"${expected}\"")
    set(failed TRUE PARENT_SCOPE)
  elseif(NOT case_errors MATCHES "${expected}")
    message(SEND_ERROR "${name}: stopped with\n${case_errors}\nbut not with \"${expected}\"")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

expect_stop(text_before_a_header "a.txt:2: text outside an entry"
  a.txt "# a comment\n牙堂の台詞\n")
expect_stop(header_without_step "a.txt:1: a header is"
  a.txt "[1] 牙堂\n起きよ。\n")
expect_stop(header_with_unknown_layout "a.txt:1: a header is"
  a.txt "[1:2 indent3] 牙堂\n起きよ。\n")
expect_stop(entry_without_lines "a.txt:1: an entry without a line of text"
  a.txt "[1:1] 牙堂\n\n[1:2] 与市\nへい。\n")
expect_stop(steps_out_of_order "a.txt:4: entries go in increasing order"
  a.txt "[1:5] 牙堂\n起きよ。\n\n[1:4] 与市\nへい。\n")
expect_stop(step_twice_in_a_file "a.txt:3: entries go in increasing order"
  a.txt "[1:5] 牙堂\n起きよ。\n[1:5] 与市\nへい。\n")
expect_stop(step_in_two_files "b.txt:1: this entry is also in a.txt:1"
  a.txt "[1:5] 牙堂\n起きよ。\n" b.txt "[1:5] 与市\nへい。\n")
expect_stop(label_with_its_colon "a.txt:1: a speaker's label holds no full-width colon"
  a.txt "[1:5] 牙堂：\n起きよ。\n")
expect_stop(third_row_notice_with_a_label "a.txt:1: a notice on the third row has no speaker's label"
  a.txt "[1:5 row3] 牙堂\n起きよ。\n")
expect_stop(caption_with_a_label "a.txt:1: a caption has no speaker's label"
  a.txt "[900:1 caption] 牙堂\n起きよ。\n")
expect_stop(event_zero "a.txt:1: events run from 1 to 999"
  a.txt "[0:5] 牙堂\n起きよ。\n")
expect_stop(mood_mark_without_a_mood "a.txt:1: a mood mark names the mood"
  a.txt "[1:5] 牙堂 @\n起きよ。\n")

# Characters that C++ or a CMake list would take apart come out as written; the layouts, labels
# and variants as the header gives them; the table sorted across files.
file(REMOVE_RECURSE "${WORK}/good_texts")
case_file(good_texts b.txt "[2:1 indent4] 鴇羽\n「引用」と\\印; [括弧]\n\n[2:3/1]\n通知\n\n[2:4 row3]\n下の通知\n\n[900:0 caption]\n一行目\n二行目\n\n[901:0 plain]\n名前：甲\n職業：乙\n")
case_file(good_texts a.txt "# the prologue\n[1:22] 　　\n……\n\n[1:23] 与市 @at peace\nへい。\n\n[1:24 indent4] @surprised\nおや。\n")
compile_case(good_texts)
if(NOT case_result EQUAL 0)
  message(SEND_ERROR "good_texts: stopped with\n${case_errors}")
  set(failed TRUE)
else()
  file(READ "${case_out}" out)
  string(CONCAT wanted_rows
    [=[    {1, 22, 0, "　　", "　　：\n……", "a.txt", 2, ""},]=] "\n"
    [=[    {1, 23, 0, "与市", "与市：\nへい。", "a.txt", 5, "at peace"},]=] "\n"
    [=[    {1, 24, 0, "", "：\n\t\t\t\t おや。", "a.txt", 8, "surprised"},]=] "\n"
    [=[    {2, 1, 0, "鴇羽", "鴇羽：\n\t\t\t\t 「引用」と\\印; [括弧]", "b.txt", 1, ""},]=] "\n"
    [=[    {2, 3, 1, "", "：\n通知", "b.txt", 4, ""},]=] "\n"
    [=[    {2, 4, 0, "", "\n\n下の通知", "b.txt", 7, ""},]=] "\n"
    [=[    {900, 0, 0, "", "一行目\n\t\t\t\t 二行目", "b.txt", 10, ""},]=] "\n"
    [=[    {901, 0, 0, "", "名前：甲\n職業：乙", "b.txt", 14, ""},]=])
  string(FIND "${out}" "${wanted_rows}" at)
  if(at LESS 0)
    message(SEND_ERROR "good_texts: the table reads\n${out}\nnot\n${wanted_rows}")
    set(failed TRUE)
  endif()
  if(NOT out MATCHES "g_StoryTextCount = 8;")
    message(SEND_ERROR "good_texts: not eight texts in\n${out}")
    set(failed TRUE)
  endif()
endif()

if(failed)
  message(FATAL_ERROR "story text cases failed")
endif()
