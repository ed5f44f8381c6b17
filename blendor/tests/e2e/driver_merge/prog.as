; A QEL14 program in absolute psects, placed as the linker would place it: code, the
; configuration word and EEPROM data.
	processor	Q14A
	psect	reset_vec,abs,class=CODE,delta=2
	goto	start
	psect	maintext,abs,class=CODE,delta=2
	ds	4
	global	start
start:
	movlw	55h
	movwf	20h
	goto	start
	psect	config,abs,class=CONFIG
	ds	400Eh
	db	72h,3Fh
	psect	eedata,abs,class=EEDATA,delta=2
	ds	2100h
	db	1,2
	end	start
