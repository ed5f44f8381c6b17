; A QEL14 program: an interrupt routine at word 4, code on two pages (a large table
; fills most of page 0), variables in banks 0 and 1, a retlw table read by a computed
; jump, EEPROM data and a configuration word.
	processor	Q14A
	global	_main,_isr,_far,_table,_count,_flags,start_initialization
PCL	equ	2
STATUS	equ	3
PCLATH	equ	0Ah

	psect	intentry,class=CODE,delta=2
	movwf	_saved_w
	fcall	_isr
	retfie

	psect	cinit,class=CODE,delta=2
start_initialization:
	banksel	_count
	clrf	(_count)&07Fh

	psect	maintext,class=CODE,delta=2
_main:
	banksel	_flags
	movwf	(_flags)&07Fh
	movlw	2
	fcall	_lookup
	fcall	_far
	ljmp	_main

	psect	text,class=CODE,delta=2
_lookup:
	movwf	_index
	movlw	high(_table)
	movwf	PCLATH
	movf	_index,w
	addlw	low(_table)
	movwf	PCL
_isr:
	incf	_count,f
	return

	psect	filler,class=CODE,delta=2
	ds	07F0h

	psect	fartext,class=CODE,delta=2
_far:
	movlw	7
	return

	psect	strings,class=CODE,delta=2,reloc=256
_table:
	retlw	10
	retlw	20
	retlw	30

	psect	eeprom_data,class=EEDATA,delta=2,space=2
	db	1,2

	psect	config,class=CONFIG,delta=2
	db	72h

	psect	bss,class=BANK0,space=1
_count:	ds	1
_index:	ds	1
	psect	bssBANK1,class=BANK1,space=1
_flags:	ds	2
	psect	intsave,class=BANK0,space=1
	global	_saved_w
_saved_w:	ds	1
	end
