# Run by CPack on its staging folder before it builds the package. CPack
# strips the program with a plain `strip`, which keeps the compilers' .comment
# and .note sections; Debian's own packaging tools drop them as well.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/lib/games/kelmo/kelmo")
if(NOT programs)
  message(FATAL_ERROR "no program to strip under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program ${programs})
  execute_process(COMMAND "${CPACK_KELMO_STRIP}" --remove-section=.comment --remove-section=.note
                          "${program}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip the notes from ${program}")
  endif()
endforeach()
