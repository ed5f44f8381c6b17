; A QEL14 program in absolute psects, placed as the linker would place it: code at the
; reset vector and at word 10h, a configuration word, EEPROM data, and a table above
; 64 KiB.
	processor	Q14A
	global	start,count
count	equ	20h
	psect	reset_vec,abs,class=CODE,delta=2
	goto	start
	psect	maintext,abs,class=CODE,delta=2
	ds	10h
start:
	movlw	55h
	movwf	count
	incf	count,f
	goto	start
	psect	config,abs,class=CONFIG
	ds	400Eh
	db	72h,3Fh
	psect	eedata,abs,class=EEDATA,delta=2
	ds	2100h
	db	"QEL",0
	psect	fartable,abs,class=FAR
	ds	1FFF8h
	db	1,2,3,4,5,6,7,8,9,10,11,12
	end	start
