; A QEL12 program whose code psects fit the two pages only as one choice of pages lays
; them: placed longest first, each in the first page with room, they leave 13 and 10
; words, and the table psect (21 words, on a 256-word boundary within the first half of
; a page) finds no room. The code runs through every psect (a long jump from each to the
; next, each adding its number to _count) and reads the table.
	processor	Q12A
	global	_main,_count,start_initialization
PCL	equ	2

	psect	cinit,class=ENTRY,delta=2
start_initialization:
	clrf	_count
	psect	clrtext,class=ENTRY,delta=2
	ljmp	_main
	ds	28

	psect	maintext,class=CODE,delta=2
_main:
	movlw	1
	fcall	_lookup
	addwf	_count,f
	ljmp	_r0
_done:
	goto	_done
	ds	351-7

	psect	strings,class=ENTRY,delta=2,reloc=256
_lookup:
	addwf	PCL,f
	retlw	10
	retlw	20
	ds	21-3

	psect	text0,class=CODE,delta=2
_r0:
	movlw	3
	addwf	_count,f
	ljmp	_r1
	ds	205-4

	psect	text1,class=CODE,delta=2
_r1:
	movlw	5
	addwf	_count,f
	ljmp	_r2
	ds	113-4

	psect	text2,class=CODE,delta=2
_r2:
	movlw	7
	addwf	_count,f
	ljmp	_r3
	ds	106-4

	psect	text3,class=CODE,delta=2
_r3:
	movlw	11
	addwf	_count,f
	ljmp	_r4
	ds	62-4

	psect	text4,class=CODE,delta=2
_r4:
	movlw	13
	addwf	_count,f
	ljmp	_r5
	ds	55-4

	psect	text5,class=CODE,delta=2
_r5:
	movlw	17
	addwf	_count,f
	ljmp	_r6
	ds	48-4

	psect	text6,class=CODE,delta=2
_r6:
	movlw	19
	addwf	_count,f
	ljmp	_done
	ds	25-4

	psect	config,class=CONFIG,delta=2
	db	0Ah

	psect	bssCOMMON,class=COMMON,space=1
_count:	ds	1
	end
