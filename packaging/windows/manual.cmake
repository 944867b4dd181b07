# cmake -DMANDOC=MANDOC -DPAGE=PAGE -DFOOTER=FOOTER -DOUTPUT=OUTPUT -P manual.cmake
# Writes to OUTPUT the manual page PAGE as plain text for Windows, which has
# no reader of manual pages: as mandoc (the program MANDOC) lays it out for
# a terminal, with FOOTER at the foot of the page where the system's name
# would be (for a page whose .Os names none), without the overstrikes that
# a terminal shows as bold and underline (a character, a backspace and a
# character), and with Windows line ends, for Notepad. The page's own date
# is the only date in it: the same page gives the same text.
execute_process(COMMAND ${MANDOC} -T ascii -I os=${FOOTER} ${PAGE}
	OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
string(ASCII 8 backspace)
string(REGEX REPLACE ".${backspace}" "" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
