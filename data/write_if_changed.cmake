# write_if_changed(PATH TEXT): writes the generated file only when its text has changed, so that an
# unchanged compile leaves it and everything built from it as it is.
function(write_if_changed path text)
  set(old "")
  if(EXISTS "${path}")
    file(READ "${path}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${path}" "${text}")
  endif()
endfunction()
