; Calls and jumps between psects that the link puts on two pages of a QEL14 chip: a
; plain call or goto to the other page is a link error (its 11 bits cannot reach the
; target's page); fcall and ljmp select the page first; a target written with a mask
; is the writer's own page handling; a psect named "with=" another shares its page.
	processor	Q14A
	global	_near,_far,_mate

	psect	text0,class=CODE,delta=2,size=0800h
_near:
	call	_far		; other page: error
	goto	_far		; other page: error
	fcall	_far
	ljmp	_far
	call	_far&07FFh	; masked: not checked
	call	_mate		; chained to this page
	goto	_near		; same psect
	return

	psect	text1,class=CODE,delta=2
_far:
	call	_near		; other page: error
	return

	psect	text2,class=CODE,delta=2,with=text0
_mate:
	goto	_far		; other page: error
	return

; Fills page 0 but for a gap of 0Dh words: text0 (0Ch words) would fit in it, text0
; with its chained text2 does not.
	psect	filler,class=CODE,delta=2
	ds	07F1h
