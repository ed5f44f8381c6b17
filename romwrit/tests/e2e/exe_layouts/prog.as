; A QEL14 program in the three psects that the executable headers measure: code in
; text, initialised data in data, and uninitialised data in bss, with a table that the
; segmented layouts fill with their segment addresses (atxsegadr_, left unwritten).
	processor	Q14A
	global	start,_table,_buffer,atxsegadr_
	psect	text,class=CODE
start:
	movlw	55h
	movwf	20h
	goto	start
	psect	data,class=DATA
_table:
	db	1,2,3,4,5
atxsegadr_:
	ds	24
	psect	bss,class=DATA
_buffer:
	ds	10h
	end	start
