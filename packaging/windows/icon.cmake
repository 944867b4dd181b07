# cmake -DRSVG_CONVERT=RSVG_CONVERT -DICOTOOL=ICOTOOL -DSVG=SVG -DOUTPUT=OUTPUT -P icon.cmake
# Writes to OUTPUT the Windows icon of the drawing SVG: rendered by librsvg
# (the program RSVG_CONVERT) at the sizes Windows shows a program's icon at
# (16 to 48 pixels in lists and on the taskbar, 256 in Explorer's largest
# view), and put together by icoutils (ICOTOOL), the largest as PNG, as
# Windows stores it. Neither tool writes a date: the same drawing gives the
# same icon.
set(sizes 16 24 32 48)
set(large 256)
get_filename_component(work ${OUTPUT} DIRECTORY)
set(images "")
foreach(size IN LISTS sizes large)
	set(image ${work}/icon-${size}.png)
	execute_process(COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${image} ${SVG}
		COMMAND_ERROR_IS_FATAL ANY)
	if(size EQUAL large)
		list(APPEND images --raw=${image})
	else()
		list(APPEND images ${image})
	endif()
endforeach()
execute_process(COMMAND ${ICOTOOL} --create --output=${OUTPUT} ${images} COMMAND_ERROR_IS_FATAL ANY)
