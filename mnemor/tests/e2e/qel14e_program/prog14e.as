; A QEL14E program: BSR banking, indirect moves, relative branches, brw table.
	processor	Q14EA
wreg	equ	9
fsr0l	equ	4
fsr0h	equ	5
	global	_main,_lookup,_data,_ext
	psect	maintext,local,class=CODE,delta=2
_main:
	movlb	0
	banksel	_data
	movwf	(_data+1)&07Fh
	movlw	low(_data)
	movwf	fsr0l
	movlw	high(_data)|80h
	movwf	fsr0h
	moviw	fsr0++
	movwi	2[FSR1]
	addfsr	FSR0,-1
	lslf	wreg,f
	addwfc	(_data)&07Fh,w
back:	decfsz	wreg,f
	bra	back
	bra	_lookup
	fcall	_lookup
	fcall	_ext
	movlp	high(_lookup)
	reset

	psect	text2,local,class=CODE,delta=2
_lookup:
	brw
	retlw	10
	retlw	20
	retlw	-1

	psect	bank5,class=BANK5,space=1
_data:	ds	4
	DABS	1,0x2A0,16
	FNCALL	_main,_lookup
	FNROOT	_main
	end	_main
