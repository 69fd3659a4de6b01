# Builds the locale LOCALE (de_DE.UTF-8) into the folder LOCALES for the tests that run in it.
# A system without the locale sources gets none: those tests then say so and skip.
if(EXISTS "${LOCALES}/${LOCALE}/LC_NUMERIC")
    return()
endif()
string(REGEX MATCH "^[^.]+" input "${LOCALE}")
string(REGEX REPLACE "^[^.]+\\." "" charmap "${LOCALE}")
file(MAKE_DIRECTORY "${LOCALES}")
execute_process(COMMAND localedef -i "${input}" -f "${charmap}" "${LOCALES}/${LOCALE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT EXISTS "${LOCALES}/${LOCALE}/LC_NUMERIC")
    message("The locale ${LOCALE} could not be built (${result}): ${output}")
endif()
